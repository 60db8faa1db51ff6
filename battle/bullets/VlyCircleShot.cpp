#include "battle/bullets/VlyCircleShot.h"

#include "battle/bullets/VlyBullet.h"
#include "engine/core/Log.h"

void VlyCircleShot::Shoot() {
    if (m_bulletNum <= 0 || m_bulletSpeed <= 0.f) {
        engine::Log::warning("Cannot shot because BulletNum or BulletSpeed is not set.");
        return;
    }
    m_shooting = true;
    const float shiftAngle = 360.f / static_cast<float>(m_bulletNum);
    for (int i = 0; i < m_bulletNum; ++i) {
        VlyBullet* bullet = GetBullet(shootPointPosition(), shotRotation());
        if (!bullet) break;
        ShootWithDamage(*bullet, m_bulletSpeed, shiftAngle * static_cast<float>(i) + m_angle);
        AutoReleaseBullet(bullet);
    }
    FiredShot();
    FinishedShot();
}
