#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlyPaintShot.h"

// The picture centred on the target when the firing starts.
class VlyPaintLockOnShot : public VlyPaintShot, public VlyLockOnTarget {
public:
    void Shoot() override;
};
