/*
 * Streams bullets as lines of one. The lambda reads speed and angle as each bullet is shot, so
 * changes made during the stream affect the bullets still to come.
 */
#include "battle/bullets/VlyLinearShot.h"

#include "battle/bullets/VlyBullet.h"

void VlyLinearShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyLinearShot::ShotCoroutine() {
    return Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed",
                VlyLineFiring::lines(m_bulletNum, 1, m_betweenDelay),
                [this](VlyBullet& bullet, const VlyLineStep&) { ShootWithDamage(bullet, m_bulletSpeed, m_angle); });
}
