/*
 * Centres the fan on the target before firing, then optionally refreshes m_centerAngle once a
 * frame from a second routine for as long as the firing lasts.
 */
#include "battle/bullets/VlyNwayLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlyNwayLockOnShot::Shoot() {
    if (m_shooting) return;
    AimTarget();
    if (!m_targetTransform) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    VlyNwayShot::Shoot();
    if (m_aiming) startRoutine(AimingCoroutine());
}

// Without a target m_centerAngle is left alone, so the remaining lines keep their last direction.
void VlyNwayLockOnShot::AimTarget() {
    if (engine::Object* target = FindTarget()) {
        m_centerAngle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    }
}

engine::Routine VlyNwayLockOnShot::AimingCoroutine() {
    while (m_aiming && m_shooting) {
        AimTarget();
        co_await engine::Wait::nextFrame();
    }
}
