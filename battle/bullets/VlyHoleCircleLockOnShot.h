#pragma once

#include "battle/bullets/VlyHoleCircleShot.h"
#include "battle/bullets/VlyLockOnTarget.h"

// The hole circle with its gap turned toward the target, so the target is spared.
class VlyHoleCircleLockOnShot : public VlyHoleCircleShot, public VlyLockOnTarget {
public:
    void Shoot() override;
};
