#pragma once

#include "battle/bullets/VlyLinearShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The straight stream aimed at the target; with m_aiming its later bullets follow the target.
class VlyLinearLockOnShot : public VlyLockOnShot<VlyLinearShot, &VlyLinearShot::m_angle, VlyLockOnRules{.follows = true}> {};
