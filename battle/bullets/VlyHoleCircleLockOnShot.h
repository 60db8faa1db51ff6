#pragma once

#include "battle/bullets/VlyHoleCircleShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The hole circle with its gap turned toward the target, so the target is spared.
class VlyHoleCircleLockOnShot : public VlyLockOnShot<VlyHoleCircleShot, &VlyHoleCircleShot::m_holeCenterAngle, VlyLockOnRules{.oneAtATime = false, .sequencerAxis = true}> {};
