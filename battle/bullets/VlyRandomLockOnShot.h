#pragma once

#include "battle/bullets/VlyRandomShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The random spray centred on the target; with m_aiming it follows the target while firing.
class VlyRandomLockOnShot : public VlyLockOnShot<VlyRandomShot, &VlyRandomShot::m_randomCenterAngle, VlyLockOnRules{.sequencerAxis = true, .follows = true}> {};
