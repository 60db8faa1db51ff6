#pragma once

#include "battle/bullets/VlyNwayShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The N-way fan centred on the target; with m_aiming later lines follow the target.
class VlyNwayLockOnShot : public VlyLockOnShot<VlyNwayShot, &VlyNwayShot::m_centerAngle, VlyLockOnRules{.follows = true}> {};
