/*
 * Fires single bullets along a turning direction and leaves the random angle and speed round it to
 * ShootScattered.
 */
#include "battle/bullets/VlyRandomSpiralShot.h"

#include "battle/bullets/VlyBullet.h"
#include "engine/core/Random.h"

void VlyRandomSpiralShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::randomLines(m_bulletNum, 1, m_randomDelayMin, m_randomDelayMax);
    firing.fromShootPoint = false;
    startRoutine(Fire(m_bulletNum > 0 && m_randomSpeedMin > 0.f && m_randomSpeedMax > 0.f,
                      "BulletNum or RandomSpeedMin or RandomSpeedMax", std::move(firing),
                      [this](VlyBullet& bullet, const VlyLineStep& step) {
                          // The turn is worked out from the bullet's index instead of being summed
                          // up: with the default fields index 3 is centred on 195.
                          const float center = m_startAngle + m_shiftAngle * static_cast<float>(step.index);
                          ShootScattered(bullet, center, m_randomRangeSize, m_randomSpeedMin, m_randomSpeedMax);
                      }));
}
