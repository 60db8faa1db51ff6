/*
 * Fires a single-arm spiral, one bullet per line.
 */
#include "battle/bullets/VlySpiralShot.h"

#include "battle/bullets/VlyBullet.h"

void VlySpiralShot::Shoot() {
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed",
                      VlyLineFiring::lines(m_bulletNum, 1, m_betweenDelay),
                      [this](VlyBullet& bullet, const VlyLineStep& step) {
                          // Worked out from the index, so with the default fields index 10 flies
                          // at 180 + 50 = 230.
                          ShootWithDamage(bullet, m_bulletSpeed, m_startAngle + m_shiftAngle * static_cast<float>(step.index));
                      }));
}
