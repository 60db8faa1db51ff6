#include "battle/bullets/VlyNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyNwayShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyNwayShot::ShotCoroutine() {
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
        VlyBullet* bullet = GetBullet(shootPointPosition(), shotRotation());
        if (!bullet) break;
        const float angle = VlyUtil::GetNwayAngle(wayIndex, m_wayNum, m_centerAngle, m_betweenAngle);
        ShootWithDamage(*bullet, m_bulletSpeed, angle);
        co_await VlyUtil::WaitForSeconds(m_nextWaveDelay);
        AutoReleaseBullet(bullet);
        ++wayIndex;
    }
    FiredShot();
    FinishedShot();
}
