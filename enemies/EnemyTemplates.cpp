#include "enemies/EnemyTemplates.h"

#include "enemies/EnemyTemplateBuilder.h"
#include "enemies/kinds/bats/TinyBat.h"
#include "enemies/kinds/skeletons/SkeletonTemplates.h"
#include "enemies/kinds/spiders/TinySpiderEnemyController.h"
#include "enemies/kinds/worm/WormTemplates.h"
#include "engine/core/Object.h"

#include <functional>

namespace {

struct Kind {
    const char* path;
    std::function<void(engine::Object&)> build;
};

EnemyLook TinySpiderLook() {
    EnemyLook look;
    look.skeleton = "enemy_tiny_spider";
    look.constant.rangeMove = 0.9f;
    look.constant.offsetMove = 0.2f;
    look.constant.rangeAttackX = 1.4f;
    look.constant.rangeAttackY = 1.2f;
    look.constant.rangeCoinReward = {1.f, 3.f};
    return look;
}

EnemyLook TinyBatLook() {
    EnemyLook look;
    look.skeleton = "enemy_tiny_bat";
    look.bodySize = {0.6f, 0.4f};
    look.bodyOffset = {0.f, 0.f};
    // The bite stops half a unit short of its point above the hero: the box reaches down to it.
    look.biteSize = {0.9f, 0.9f};
    look.biteOffset = {0.35f, -0.35f};
    look.textHeight = 0.5f;
    look.blood = EffectKey::ENEMY_2_BLOOD;
    look.die = EffectKey::ENEMY_2_DIE;
    // Attacks from above: the swoop comes down to the hero.
    look.constant.rangeMove = 2.5f;
    look.constant.offsetMove = 0.3f;
    look.constant.rangeAttackX = 3.f;
    look.constant.rangeAttackY = 4.f;
    look.constant.rangeCoinReward = {1.f, 3.f};
    return look;
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"Prefabs/Enemy/Spiders/TinySpider", [](engine::Object& r) { BuildEnemy<TinySpiderEnemyController>(r, TinySpiderLook()); }},
        {"Prefabs/Enemy/Bats/TinyBat", [](engine::Object& r) { BuildEnemy<TinyBatEnemyController>(r, TinyBatLook()); }},
    };
    return kinds;
}

} // namespace

void RegisterEnemyTemplates() {
    for (const Kind& kind : Kinds()) AddEnemyTemplate(kind.path, kind.build);
    RegisterSkeletonTemplates();
    RegisterWormTemplates();
}

std::vector<std::string> EnemyTemplatePaths() { return RegisteredEnemyTemplatePaths(); }
