/*
 * Sends out homing missiles as lines of one bullet, so the line pause becomes the gap between
 * missiles. The target is looked up again for each missile, so a later one starts toward where the
 * target is by then.
 */
#include "battle/bullets/VlyHomingShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyHomingShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, 1, m_betweenDelay);
    // Missiles appear at the shot's own position, the same point the starting angle is measured
    // from.
    firing.fromShootPoint = false;
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed", std::move(firing),
                      [this](VlyBullet& bullet, const VlyLineStep&) {
                          engine::Object* target = FindTarget();
                          const float angle =
                              target ? VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform(), moveAxis()) : 0.f;
                          // Homing even without a target: such a missile neither homes nor turns.
                          ShootWithDamage(bullet, m_bulletSpeed, angle, true, target, m_homingAngleSpeed);
                      }));
}
