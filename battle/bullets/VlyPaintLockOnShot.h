#pragma once

#include "battle/bullets/VlyPaintShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The picture centred on the target when the firing starts.
class VlyPaintLockOnShot : public VlyLockOnShot<VlyPaintShot, &VlyPaintShot::m_paintCenterAngle, VlyLockOnRules{.sequencerAxis = true}> {};
