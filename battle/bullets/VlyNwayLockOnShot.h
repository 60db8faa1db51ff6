#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlyNwayShot.h"

// The N-way fan centred on the target; with m_aiming later lines follow the target.
class VlyNwayLockOnShot : public VlyNwayShot, public VlyLockOnTarget {
public:
    bool m_aiming = false;

    void Shoot() override;
    void AimTarget();

protected:
    engine::Routine AimingCoroutine();
};
