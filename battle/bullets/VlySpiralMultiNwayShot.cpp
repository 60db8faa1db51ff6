/*
 * Treats one fan on each arm as a single line of bullets, then splits step.way back into an arm
 * and a place in that arm's fan.
 */
#include "battle/bullets/VlySpiralMultiNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

#include <algorithm>

void VlySpiralMultiNwayShot::Shoot() {
    const bool configured = m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0 && m_spiralWayNum > 0;
    // A line is a full round: one fan on every arm.
    const long long round = configured ? static_cast<long long>(m_wayNum) * m_spiralWayNum : 1;
    // The product is taken in long long so that large settings can't overflow, and capping it at
    // m_bulletNum makes it fit an int again.
    VlyLineFiring firing =
        VlyLineFiring::lines(m_bulletNum, static_cast<int>(std::min<long long>(round, m_bulletNum)), m_nextLineDelay);
    firing.fromShootPoint = false;
    startRoutine(Fire(configured, "BulletNum or BulletSpeed or WayNum or SpiralWayNum", std::move(firing),
                      [this](VlyBullet& bullet, const VlyLineStep& step) {
                          const float armAngle = 360.f / static_cast<float>(m_spiralWayNum);
                          const int arm = step.way / m_wayNum;
                          const float center = m_startAngle + armAngle * static_cast<float>(arm) +
                                               m_shiftAngle * static_cast<float>(step.index / m_wayNum);
                          ShootWithDamage(bullet, m_bulletSpeed,
                                          VlyUtil::GetNwayAngle(step.way % m_wayNum, m_wayNum, center, m_betweenAngle));
                      }));
}
