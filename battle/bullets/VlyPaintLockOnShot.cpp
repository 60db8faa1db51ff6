/*
 * Turns the picture toward the target once before drawing; a call made while a picture is being
 * fired does nothing.
 */
#include "battle/bullets/VlyPaintLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlyPaintLockOnShot::Shoot() {
    if (m_shooting) return;
    engine::Object* target = FindTarget();
    if (!target) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    m_paintCenterAngle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    VlyPaintShot::Shoot();
}
