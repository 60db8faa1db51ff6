#include "battle/bullets/VlyHoleCircleShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

#include <cmath>

void VlyHoleCircleShot::Shoot() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.f) {
        engine::Log::warning("Cannot shot because BulletNum or BulletSpeed is not set.");
        return;
    }
    m_shooting = true;
    m_holeCenterAngle = VlyUtil::Get360Angle(m_holeCenterAngle);
    const float halfHole = m_holeSize / 2.f;
    const float shiftAngle = 360.f / static_cast<float>(m_bulletNum);
    for (int i = 0; i < m_bulletNum; ++i) {
        const float angle = shiftAngle * static_cast<float>(i);
        // Both edges of the gap count as inside it.
        if (std::fabs(VlyUtil::DeltaAngle(m_holeCenterAngle, angle)) <= halfHole) continue;
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        ShootWithDamage(*bullet, m_bulletSpeed, angle);
        AutoReleaseBullet(bullet);
    }
    FiredShot();
    FinishedShot();
}
