#pragma once

#include "battle/bullets/VlyLinearShot.h"
#include "battle/bullets/VlyLockOnTarget.h"

// The straight stream aimed at the target; with m_aiming its later bullets follow the target.
class VlyLinearLockOnShot : public VlyLinearShot, public VlyLockOnTarget {
public:
    bool m_aiming = false;

    void Shoot() override;
    void AimTarget();

protected:
    engine::Routine AimingCoroutine();
};
