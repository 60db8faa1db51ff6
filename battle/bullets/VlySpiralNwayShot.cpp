#include "battle/bullets/VlySpiralNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlySpiralNwayShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlySpiralNwayShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0,
                   "BulletNum or BulletSpeed or WayNum")) {
        co_return;
    }
    int wayIndex = 0;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (wayIndex >= m_wayNum) {
            wayIndex = 0;
            if (m_nextLineDelay > 0.f) {
                FiredShot();
                co_await VlyUtil::WaitForSeconds(m_nextLineDelay);
            }
        }
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float center = m_startAngle + m_shiftAngle * static_cast<float>(i / m_wayNum);
        ShootWithDamage(*bullet, m_bulletSpeed, VlyUtil::GetNwayAngle(wayIndex, m_wayNum, center, m_betweenAngle));
        AutoReleaseBullet(bullet);
        ++wayIndex;
    }
    FiredShot();
    FinishedShot();
}
