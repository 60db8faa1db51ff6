/*
 * Sets the fan's centre once, before the lines start, so a target moving later does not bend them;
 * no target, no shot.
 */
#include "battle/bullets/VlyOverTakeNwayLockOnShot.h"

#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

void VlyOverTakeNwayLockOnShot::Shoot() {
    engine::Object* target = FindTarget();
    if (!target) {
        engine::Log::warning(kNoTargetWarning);
        return;
    }
    m_centerAngle = VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform());
    VlyOverTakeNwayShot::Shoot();
}
