#include "battle/bullets/VlyOverTakeNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyOverTakeNwayShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyOverTakeNwayShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0,
                   "BulletNum or BulletSpeed or WayNum")) {
        co_return;
    }
    int wayIndex = 0;
    int line = 0;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (wayIndex >= m_wayNum) {
            wayIndex = 0;
            ++line;
            if (m_nextLineDelay > 0.f) {
                FiredShot();
                co_await VlyUtil::WaitForSeconds(m_nextLineDelay);
            }
        }
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float k = static_cast<float>(line);
        const float angle = VlyUtil::GetNwayAngle(wayIndex, m_wayNum, m_centerAngle, m_betweenAngle) + k * m_shiftAngle;
        ShootWithDamage(*bullet, m_bulletSpeed + k * m_diffSpeed, angle);
        AutoReleaseBullet(bullet);
        ++wayIndex;
    }
    FiredShot();
    FinishedShot();
}
