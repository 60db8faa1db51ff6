/*
 * Turns a linear shot to the shooter's current facing just before it fires.
 */
#include "enemies/projectiles/VlyLinearFacingEnemyShoot.h"

#include "enemies/core/AbsEnemyController.h"
#include "enemies/projectiles/EnemyShot.h"

void VlyLinearFacingEnemyShoot::Init(engine::Component* owner, int shotIndex) {
    VlyLinearShot::Init(owner, shotIndex);
    enemyController = InitEnemyShot(*this, owner, kDamageFactor);
}

void VlyLinearFacingEnemyShoot::Shoot() {
    // Tested before m_angle is written, so a call during a stream leaves its angle alone.
    if (m_shooting) return;
    if (enemyController) m_angle = enemyController->GetDirectionCurrent() > 0 ? rightAngle_ : leftAngle_;
    VlyLinearShot::Shoot();
}
