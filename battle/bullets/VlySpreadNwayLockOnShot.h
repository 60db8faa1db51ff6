#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlySpreadNwayShot.h"

// The spread fan centred on the target.
class VlySpreadNwayLockOnShot : public VlySpreadNwayShot, public VlyLockOnTarget {
public:
    void Shoot() override;
    void AimTarget();
};
