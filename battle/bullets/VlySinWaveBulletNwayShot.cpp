#include "battle/bullets/VlySinWaveBulletNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlySinWaveBulletNwayShot::Shoot() {
    if (!isUsePosParent) {
        const engine::Vec3 here = shotPosition();
        pos.x = here.x;
        pos.y = here.y;
    }
    startRoutine(ShotCoroutine());
}

engine::Routine VlySinWaveBulletNwayShot::ShotCoroutine() {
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
        VlyBullet* bullet = GetBullet(isUsePosParent ? shotPosition() : pos, shotRotation());
        if (!bullet) break;
        const float angle = VlyUtil::GetNwayAngle(wayIndex, m_wayNum, m_centerAngle, m_betweenAngle);
        ShootWithDamage(*bullet, m_bulletSpeed, angle, false, nullptr, 0.f, true, m_waveSpeed, m_waveRangeSize);
        AutoReleaseBullet(bullet);
        ++wayIndex;
    }
    FiredShot();
    FinishedShot();
}
