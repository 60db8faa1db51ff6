/*
 * Aims the wave's centre at a found target before the base shot fires, then, when m_aiming is set,
 * re-aims once per frame until m_aiming or m_shooting drops.
 */
#include "battle/bullets/VlyWavingNwayLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlyWavingNwayLockOnShot::Shoot() {
    if (m_shooting) return;
    AimTarget();
    if (!m_targetTransform) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    VlyWavingNwayShot::Shoot();
    if (m_aiming) startRoutine(AimingCoroutine());
}

void VlyWavingNwayLockOnShot::AimTarget() {
    // With no target found the centre keeps its last angle.
    if (engine::Object* target = FindTarget()) {
        m_waveCenterAngle = VlyUtil::GetZangleFromTwoPosition(&transform(), &target->transform());
    }
}

engine::Routine VlyWavingNwayLockOnShot::AimingCoroutine() {
    while (m_aiming && m_shooting) {
        AimTarget();
        co_await engine::Wait::nextFrame();
    }
}
