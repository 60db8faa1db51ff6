#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlyWavingNwayShot.h"

// The waving fan swinging round the target; with m_aiming it follows the target while firing.
class VlyWavingNwayLockOnShot : public VlyWavingNwayShot, public VlyLockOnTarget {
public:
    bool m_aiming = false;

    void Shoot() override;
    void AimTarget();

protected:
    engine::Routine AimingCoroutine();
};
