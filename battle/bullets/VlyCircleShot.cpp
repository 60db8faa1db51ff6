/*
 * Fires a ring as one single line, turning each bullet's index into its direction.
 */
#include "battle/bullets/VlyCircleShot.h"

#include "battle/bullets/VlyBullet.h"

void VlyCircleShot::Shoot() {
    // With 8 bullets the step is 45, so index 3 with m_angle 10 flies at 145. The test avoids
    // dividing by zero.
    const float shiftAngle = m_bulletNum > 0 ? 360.f / static_cast<float>(m_bulletNum) : 0.f;
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed",
                      VlyLineFiring::lines(m_bulletNum, m_bulletNum, 0.f),
                      [this, shiftAngle](VlyBullet& bullet, const VlyLineStep& step) {
                          ShootWithDamage(bullet, m_bulletSpeed, shiftAngle * static_cast<float>(step.index) + m_angle);
                      },
                      false));
}
