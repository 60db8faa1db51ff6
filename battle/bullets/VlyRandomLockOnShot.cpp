/*
 * Aims the random spray before it starts and, while m_aiming holds, renews m_randomCenterAngle
 * each frame; VlyRandomShot reads that field afresh for each bullet.
 */
#include "battle/bullets/VlyRandomLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlyRandomLockOnShot::Shoot() {
    if (m_shooting) return;
    AimTarget();
    if (!m_targetTransform) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    VlyRandomShot::Shoot();
    // Started after the base Shoot, since the routine ends at the first check that finds
    // m_shooting false.
    if (m_aiming) startRoutine(AimingCoroutine());
}

void VlyRandomLockOnShot::AimTarget() {
    if (engine::Object* target = FindTarget()) {
        m_randomCenterAngle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    }
}

engine::Routine VlyRandomLockOnShot::AimingCoroutine() {
    while (m_aiming && m_shooting) {
        AimTarget();
        co_await engine::Wait::nextFrame();
    }
}
