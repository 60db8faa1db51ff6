#include "enemies/kinds/worm/WormTemplates.h"

#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/kinds/worm/GiantWorm.h"
#include "enemies/projectiles/EnemyBulletTemplates.h"
#include "enemies/projectiles/EnemyShot.h"
#include "enemies/projectiles/VlyLinearFacingEnemyShoot.h"
#include "engine/core/Object.h"

namespace {

// Out of the ground right under the hero: the strike's box stands over the worm itself.
EnemyLook WormLook() {
    EnemyLook look;
    look.skeleton = "enemy_giant_worm";
    look.bodySize = {1.f, 2.f};
    look.bodyOffset = {0.f, 1.f};
    look.biteSize = {1.4f, 2.2f};
    look.biteOffset = {0.f, 1.1f};
    // The spit leaves its body at the height of a standing hero: flying 5 degrees below the
    // horizontal from its mouth it would pass over a hero nearby.
    look.shootPoint = {0.55f, 0.9f, 0.f};
    look.textHeight = 2.5f;
    look.blood = EffectKey::ENEMY_5_BLOOD;
    look.die = EffectKey::ENEMY_5_DIE;
    look.constant.rangeCoinReward = {3.f, 6.f};
    return look;
}

void BuildWorm(engine::Object& root) {
    BuildEnemy<GiantWormController>(root, WormLook());
    // Entry 0 of its shots: the spit.
    AddEnemyShot<VlyLinearGiantWormShoot>(root, {.bulletPrefab = kWormSpitBullet, .bulletNum = 3, .bulletSpeed = 5.f, .betweenDelay = 0.15f});
}

} // namespace

void RegisterWormTemplates() { AddEnemyTemplate("Prefabs/Enemy/Worm/GiantWorm", BuildWorm); }
