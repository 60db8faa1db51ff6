/*
 * Points the gap at the target first, because the plain hole circle reads that angle when it
 * fires; no target means no shot.
 */
#include "battle/bullets/VlyHoleCircleLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlyHoleCircleLockOnShot::Shoot() {
    engine::Object* target = FindTarget();
    if (!target) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    m_holeCenterAngle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    VlyHoleCircleShot::Shoot();
}
