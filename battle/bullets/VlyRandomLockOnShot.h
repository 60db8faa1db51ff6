#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlyRandomShot.h"

// The random spray centred on the target; with m_aiming it follows the target while firing.
class VlyRandomLockOnShot : public VlyRandomShot, public VlyLockOnTarget {
public:
    bool m_aiming = false;

    void Shoot() override;
    void AimTarget();

protected:
    engine::Routine AimingCoroutine();
};
