/*
 * Points the sine-wave fan at the target before the base Shoot and, with m_aiming, renews
 * m_centerAngle each frame for the lines still to come.
 */
#include "battle/bullets/VlySinWaveBulletNwayLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlySinWaveBulletNwayLockOnShot::Shoot() {
    if (m_shooting) return;
    AimTarget();
    if (!m_targetTransform) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    VlySinWaveBulletNwayShot::Shoot();
    if (m_aiming) startRoutine(AimingCoroutine());
}

void VlySinWaveBulletNwayLockOnShot::AimTarget() {
    // Without a target m_centerAngle keeps its last value, so a fan already firing holds its
    // direction.
    if (engine::Object* target = FindTarget()) {
        m_centerAngle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    }
}

engine::Routine VlySinWaveBulletNwayLockOnShot::AimingCoroutine() {
    while (m_aiming && m_shooting) {
        AimTarget();
        co_await engine::Wait::nextFrame();
    }
}
