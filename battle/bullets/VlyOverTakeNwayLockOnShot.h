#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlyOverTakeNwayShot.h"

// The over-take fan centred on the target when the firing starts.
class VlyOverTakeNwayLockOnShot : public VlyOverTakeNwayShot, public VlyLockOnTarget {
public:
    void Shoot() override;
};
