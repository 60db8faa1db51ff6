#pragma once

#include "battle/bullets/VlyWavingNwayShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The waving fan swinging round the target; with m_aiming it follows the target while firing.
class VlyWavingNwayLockOnShot : public VlyLockOnShot<VlyWavingNwayShot, &VlyWavingNwayShot::m_waveCenterAngle, VlyLockOnRules{.follows = true}> {};
