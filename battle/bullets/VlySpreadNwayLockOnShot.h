#pragma once

#include "battle/bullets/VlySpreadNwayShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The spread fan centred on the target.
class VlySpreadNwayLockOnShot : public VlyLockOnShot<VlySpreadNwayShot, &VlySpreadNwayShot::m_centerAngle, VlyLockOnRules{}> {};
