/*
 * Fires lines of waving bullets, either from a spot saved in pos when Shoot is called or, with
 * isUsePosParent, without a fixed spot.
 */
#include "battle/bullets/VlySinWaveBulletNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlySinWaveBulletNwayShot::Shoot() {
    if (!isUsePosParent) {
        const engine::Vec3 here = shotPosition();
        // Only x and y are taken over; pos.z keeps the value it was given.
        pos.x = here.x;
        pos.y = here.y;
    }
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_wayNum, m_nextLineDelay);
    firing.fromShootPoint = false;
    // Points at the member, not at the local copy, because the routine can outlive this call.
    if (!isUsePosParent) firing.spawnAt = &pos;
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0, "BulletNum or BulletSpeed or WayNum",
                      std::move(firing), [this](VlyBullet& bullet, const VlyLineStep& step) {
                          const float angle = VlyUtil::GetNwayAngle(step.way, m_wayNum, m_centerAngle, m_betweenAngle);
                          ShootWithDamage(bullet, m_bulletSpeed, angle, false, nullptr, 0.f, true, m_waveSpeed,
                                          m_waveRangeSize);
                      }));
}
