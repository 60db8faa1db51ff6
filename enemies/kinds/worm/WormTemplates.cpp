#include "enemies/kinds/worm/WormTemplates.h"

#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/kinds/worm/GiantWorm.h"
#include "enemies/presentation/InterfaceEnemyController.h"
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
    look.textHeight = 2.5f;
    look.blood = EffectKey::ENEMY_5_BLOOD;
    look.die = EffectKey::ENEMY_5_DIE;
    look.constant.rangeCoinReward = {3.f, 6.f};
    return look;
}

void BuildWorm(engine::Object& root) {
    EnemyParts parts = BuildEnemyBody(root, root.addComponent<GiantWormController>(), WormLook());
    // The spit leaves from the open mouth.
    engine::Object& mouth = engine::Object::create("Mouth", &parts.facing);
    mouth.transform().setLocalPosition({0.45f, 2.f, 0.f});
    root.getComponent<InterfaceEnemyController>()->positionAttack = {&mouth};
}

} // namespace

void RegisterWormTemplates() { AddEnemyTemplate("Prefabs/Enemy/Worm/GiantWorm", BuildWorm); }
