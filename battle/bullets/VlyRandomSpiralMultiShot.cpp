/*
 * Fires rounds of one scattered bullet per arm: step.way picks the arm and step.line turns the
 * whole spiral, so the arms of a round stay evenly spaced before the scatter.
 */
#include "battle/bullets/VlyRandomSpiralMultiShot.h"

#include "battle/bullets/VlyBullet.h"
#include "engine/core/Random.h"

void VlyRandomSpiralMultiShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::randomLines(m_bulletNum, m_spiralWayNum, m_randomDelayMin, m_randomDelayMax);
    firing.fromShootPoint = false;
    // The m_spiralWayNum > 0 condition matters to the lambda too, which divides by it.
    startRoutine(Fire(m_bulletNum > 0 && m_randomSpeedMin > 0.f && m_randomSpeedMax > 0.f && m_spiralWayNum > 0,
                      "BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum", std::move(firing),
                      [this](VlyBullet& bullet, const VlyLineStep& step) {
                          const float armAngle = 360.f / static_cast<float>(m_spiralWayNum);
                          const float center = m_startAngle + armAngle * static_cast<float>(step.way) +
                                               m_shiftAngle * static_cast<float>(step.line);
                          ShootScattered(bullet, center, m_randomRangeSize, m_randomSpeedMin, m_randomSpeedMax);
                      }));
}
