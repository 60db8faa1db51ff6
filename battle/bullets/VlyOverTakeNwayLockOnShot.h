#pragma once

#include "battle/bullets/VlyOverTakeNwayShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The over-take fan centred on the target when the firing starts.
class VlyOverTakeNwayLockOnShot : public VlyLockOnShot<VlyOverTakeNwayShot, &VlyOverTakeNwayShot::m_centerAngle, VlyLockOnRules{.oneAtATime = false, .sequencerAxis = true}> {};
