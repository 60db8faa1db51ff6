/*
 * Helpers shared by the enemy shot patterns. ApplyEnemyShotDef fills a shot from its definition
 * when the template is built; later, at Init, InitEnemyShot ties the shot to its shooter and
 * EnemyShotHero finds the object to aim at.
 */
#include "enemies/projectiles/EnemyShot.h"

#include "battle/bullets/VlyBaseShot.h"
#include "battle/bullets/VlyLinearShot.h"
#include "battle/combat/IHeroController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "enemies/projectiles/VlyArcherShoot.h"

AbsEnemyController* InitEnemyShot(VlyBaseShot& shot, engine::Component* owner, float damageFactor) {
    auto* enemy = dynamic_cast<AbsEnemyController*>(owner);
    if (!enemy) return nullptr;
    if (enemy->enemyParameter) {
        // The cast drops the fraction: damage 15 at factor 0.5 gives 7. Without enemyParameter the
        // shot keeps the damage it had.
        shot.m_Damage = static_cast<int>(static_cast<float>(enemy->enemyParameter->Damage()) * damageFactor);
    }
    if (const InterfaceEnemyController* look = enemy->interfaceController.get()) {
        if (!look->PositionAttack().empty()) shot.m_TransShoot = look->PositionAttack().front();
    }
    return enemy;
}

engine::Object* EnemyShotHero(const AbsEnemyController* enemy) {
    IHeroController* hero = enemy ? enemy->Hero() : nullptr;
    return hero ? &hero->object() : nullptr;
}

void ApplyEnemyShotDef(VlyBaseShot& shot, const EnemyShotDef& def) {
    shot.m_bulletPrefab = def.bulletPrefab;
    shot.m_bulletNum = def.bulletNum;
    shot.m_bulletSpeed = def.bulletSpeed;
    shot.m_angle = def.angle;
    shot.m_useAutoRelease = def.useAutoRelease;
    shot.m_autoReleaseTime = def.autoReleaseTime;
    // The linear and archer shots each have their own m_betweenDelay, so for other patterns
    // def.betweenDelay has no effect.
    if (auto* linear = dynamic_cast<VlyLinearShot*>(&shot)) linear->m_betweenDelay = def.betweenDelay;
    if (auto* archer = dynamic_cast<VlyArcherShoot*>(&shot)) archer->m_betweenDelay = def.betweenDelay;
}
