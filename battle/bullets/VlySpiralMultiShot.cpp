/*
 * Fires one bullet per arm and round at a common speed; the angle follows from step.way and
 * step.line alone, with no running total kept between bullets.
 */
#include "battle/bullets/VlySpiralMultiShot.h"

#include "battle/bullets/VlyBullet.h"

void VlySpiralMultiShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_spiralWayNum, m_betweenDelay);
    firing.fromShootPoint = false;
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_spiralWayNum > 0,
                      "BulletNum or BulletSpeed or SpiralWayNum", std::move(firing),
                      [this](VlyBullet& bullet, const VlyLineStep& step) {
                          const float armAngle = 360.f / static_cast<float>(m_spiralWayNum);
                          const float angle = m_startAngle + armAngle * static_cast<float>(step.way) +
                                              m_shiftAngle * static_cast<float>(step.line);
                          ShootWithDamage(bullet, m_bulletSpeed, angle);
                      }));
}
