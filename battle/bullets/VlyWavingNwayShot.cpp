#include "battle/bullets/VlyWavingNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyTimer.h"
#include "battle/bullets/VlyUtil.h"

#include <cmath>

void VlyWavingNwayShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyWavingNwayShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0,
                   "BulletNum or BulletSpeed or WayNum")) {
        co_return;
    }
    int wayIndex = 0;
    for (int i = 0; i < m_bulletNum; ++i) {
        tmp_angle = m_waveCenterAngle;
        if (isRotatitonFollowObj) tmp_angle += transform().rotationZ();
        // After a line's wait the centre computed before it still holds.
        const float center = tmp_angle;
        if (wayIndex >= m_wayNum) {
            wayIndex = 0;
            if (m_nextLineDelay > 0.f) {
                FiredShot();
                co_await VlyUtil::WaitForSeconds(m_nextLineDelay);
            }
        }
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float swing = (m_waveRangeSize / 2.f) * std::sin(VlyTimer::instance().frameCount() * m_waveSpeed / 100.f);
        ShootWithDamage(*bullet, m_bulletSpeed, VlyUtil::GetNwayAngle(wayIndex, m_wayNum, center + swing, m_betweenAngle));
        AutoReleaseBullet(bullet);
        ++wayIndex;
    }
    FiredShot();
    FinishedShot();
}
