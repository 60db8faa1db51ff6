/*
 * Fires m_wayNum bullets per line, fanned round a centre that swings as a sine of the bullet
 * clock's frame count. Each line fixes its centre in tmp_angle first, and every bullet then adds
 * the swing.
 */
#include "battle/bullets/VlyWavingNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyTimer.h"
#include "battle/bullets/VlyUtil.h"

#include <cmath>

void VlyWavingNwayShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_wayNum, m_nextLineDelay);
    firing.fromShootPoint = false;
    // The centre is taken before a line's pause and still holds after it.
    firing.beforeEach = [this] {
        tmp_angle = m_waveCenterAngle;
        if (isRotatitonFollowObj) tmp_angle += transform().rotationZ();
    };
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0, "BulletNum or BulletSpeed or WayNum",
                      std::move(firing), [this](VlyBullet& bullet, const VlyLineStep& step) {
                          // The swing reaches half the range either side: with a range of 40 and
                          // speed 5, it stays within ±20 and repeats about every 126 frames.
                          const float swing =
                              (m_waveRangeSize / 2.f) * std::sin(VlyTimer::instance().frameCount() * m_waveSpeed / 100.f);
                          ShootWithDamage(bullet, m_bulletSpeed,
                                          VlyUtil::GetNwayAngle(step.way, m_wayNum, tmp_angle + swing, m_betweenAngle));
                      }));
}
