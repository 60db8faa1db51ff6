#pragma once

#include "battle/bullets/VlyLockOnTarget.h"
#include "battle/bullets/VlySinWaveBulletNwayShot.h"

// The sine-wave fan centred on the target; with m_aiming later lines follow the target.
class VlySinWaveBulletNwayLockOnShot : public VlySinWaveBulletNwayShot, public VlyLockOnTarget {
public:
    bool m_aiming = false;

    void Shoot() override;
    void AimTarget();

protected:
    engine::Routine AimingCoroutine();
};
