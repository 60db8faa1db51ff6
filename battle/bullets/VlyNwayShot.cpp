/*
 * Fires fans line by line, working out each bullet's angle from its place in the line. With 12
 * bullets and 5 ways the lines hold 5, 5 and 2.
 */
#include "battle/bullets/VlyNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyNwayShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_wayNum, m_nextLineDelay);
    // This wait comes on top of the pause between lines.
    firing.afterEachBullet = m_nextWaveDelay;
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0, "BulletNum or BulletSpeed or WayNum",
                      std::move(firing), [this](VlyBullet& bullet, const VlyLineStep& step) {
                          const float angle = VlyUtil::GetNwayAngle(step.way, m_wayNum, m_centerAngle, m_betweenAngle);
                          ShootWithDamage(bullet, m_bulletSpeed, angle);
                      }));
}
