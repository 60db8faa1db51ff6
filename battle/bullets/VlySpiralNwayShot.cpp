/*
 * Fires N-way fans whose centre depends on the line number, so the bullets of one line share a
 * centre.
 */
#include "battle/bullets/VlySpiralNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlySpiralNwayShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_wayNum, m_nextLineDelay);
    firing.fromShootPoint = false;
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0, "BulletNum or BulletSpeed or WayNum",
                      std::move(firing), [this](VlyBullet& bullet, const VlyLineStep& step) {
                          const float center = m_startAngle + m_shiftAngle * static_cast<float>(step.line);
                          ShootWithDamage(bullet, m_bulletSpeed,
                                          VlyUtil::GetNwayAngle(step.way, m_wayNum, center, m_betweenAngle));
                      }));
}
