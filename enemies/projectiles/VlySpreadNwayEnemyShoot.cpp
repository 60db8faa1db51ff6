/*
 * Binds a spread shot to its enemy shooter and targets the hero, or null without one.
 */
#include "enemies/projectiles/VlySpreadNwayEnemyShoot.h"

#include "enemies/projectiles/EnemyShot.h"

void VlySpreadNwayEnemyShoot::Init(engine::Component* owner, int shotIndex) {
    VlySpreadNwayLockOnShot::Init(owner, shotIndex);
    m_targetTransform = EnemyShotHero(InitEnemyShot(*this, owner));
}
