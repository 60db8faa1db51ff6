/*
 * Fires one ring of bullets with no delay between them, leaving out the indices that Skipped
 * names.
 */
#include "enemies/projectiles/VlyCircleEnemyShoot.h"

#include "battle/bullets/VlyBullet.h"
#include "enemies/projectiles/EnemyShot.h"

void VlyCircleEnemyShoot::Init(engine::Component* owner, int shotIndex) {
    VlyBaseShot::Init(owner, shotIndex);
    InitEnemyShot(*this, owner);
}

void VlyCircleEnemyShoot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_bulletNum, 0.f);
    firing.skip = [](const VlyLineStep& step) { return Skipped(step.index); };
    startRoutine(Fire(m_bulletNum >= 1 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed", std::move(firing),
                      [this, num = m_bulletNum](VlyBullet& bullet, const VlyLineStep& step) {
                          // The spacing counts the skipped indices too: 8 bullets stand 45 degrees
                          // apart, and 2 to 5 leave at 90, 135, 180 and 225 plus m_angle.
                          ShootWithDamage(bullet, m_bulletSpeed, 360.f / static_cast<float>(num) * step.index + m_angle);
                      },
                      false));
}
