/*
 * Aims the spread fan once per firing, before the base Shoot; its lines have no delay between
 * them, so no routine follows the target.
 */
#include "battle/bullets/VlySpreadNwayLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlySpreadNwayLockOnShot::Shoot() {
    if (m_shooting) return;
    AimTarget();
    if (!m_targetTransform) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    VlySpreadNwayShot::Shoot();
}

void VlySpreadNwayLockOnShot::AimTarget() {
    if (engine::Object* target = FindTarget()) {
        m_centerAngle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    }
}
