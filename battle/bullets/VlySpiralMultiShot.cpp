#include "battle/bullets/VlySpiralMultiShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlySpiralMultiShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlySpiralMultiShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_spiralWayNum > 0,
                   "BulletNum or BulletSpeed or SpiralWayNum")) {
        co_return;
    }
    const float armAngle = 360.f / static_cast<float>(m_spiralWayNum);
    int arm = 0;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (arm >= m_spiralWayNum) {
            arm = 0;
            if (m_betweenDelay > 0.f) {
                FiredShot();
                co_await VlyUtil::WaitForSeconds(m_betweenDelay);
            }
        }
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float angle = m_startAngle + armAngle * static_cast<float>(arm) +
                            m_shiftAngle * static_cast<float>(i / m_spiralWayNum);
        ShootWithDamage(*bullet, m_bulletSpeed, angle);
        AutoReleaseBullet(bullet);
        ++arm;
    }
    FiredShot();
    FinishedShot();
}
