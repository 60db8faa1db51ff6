/*
 * Aims the straight stream before starting it, then optionally keeps m_angle up to date from a
 * second routine while the stream reads it.
 */
#include "battle/bullets/VlyLinearLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlyLinearLockOnShot::Shoot() {
    if (m_shooting) return;
    AimTarget();
    if (!m_targetTransform) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    startRoutine(ShotCoroutine());
    if (m_aiming) startRoutine(AimingCoroutine());
}

// When no target is found m_angle keeps its last value, so a running stream holds its direction.
void VlyLinearLockOnShot::AimTarget() {
    if (engine::Object* target = FindTarget()) {
        m_angle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    }
}

engine::Routine VlyLinearLockOnShot::AimingCoroutine() {
    while (m_aiming && m_shooting) {
        AimTarget();
        co_await engine::Wait::nextFrame();
    }
}
