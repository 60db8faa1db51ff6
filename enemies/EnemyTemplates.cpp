#include "enemies/EnemyTemplates.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/kinds/bats/TinyBat.h"
#include "enemies/kinds/spiders/TinySpiderEnemyController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"

#include <functional>

namespace {

// What differs between the ordinary kinds' objects. Lengths in world units.
struct EnemyLook {
    std::string skeleton;
    engine::Vec2 bodySize{0.8f, 0.6f};   // the body hit box
    engine::Vec2 bodyOffset{0.f, 0.3f};
    engine::Vec2 biteSize{0.6f, 0.6f};   // the SKILL_1 hit box, in front of the enemy
    engine::Vec2 biteOffset{0.5f, 0.3f};
    float textHeight = 0.9f;             // where damage numbers rise
    EffectKey blood = EffectKey::ENEMY_1_BLOOD;
    EffectKey die = EffectKey::ENEMY_1_DIE;
    struct Tuning {
        engine::Vec2 rangeCoinReward{1.f, 2.f};
        float rangeAttackX = 1.5f;
        float rangeAttackY = 1.f;
        bool canChangeDirection = true;
        float offsetMove = 0.2f;
        float rangeMove = 1.f;
    } constant{};
};

void ConfigureConstant(EnemyConstant& to, const EnemyLook::Tuning& from) {
    to.rangeCoinReward = from.rangeCoinReward;
    to.rangeAttackX = from.rangeAttackX;
    to.rangeAttackY = from.rangeAttackY;
    to.canChangeDirection = from.canChangeDirection;
    to.offsetMove = from.offsetMove;
    to.rangeMove = from.rangeMove;
}

template <typename Controller>
void BuildEnemy(engine::Object& root, const EnemyLook& look) {
    auto& controller = root.addComponent<Controller>();
    controller.effectTakeDamage.key = look.blood;
    controller.effectDie.key = look.die;
    auto& body = root.addComponent<engine::BoxCollider2D>(look.bodySize, look.bodyOffset);
    body.setTrigger(true);
    ConfigureConstant(root.addComponent<EnemyConstant>(), look.constant);
    root.addComponent<AbsAttackEnemyController>();

    engine::Object& facing = engine::Object::create("Body", &root);
    auto& skeleton = facing.addComponent<engine::SkeletonAnimation>(look.skeleton, "idle", true);

    engine::Object& bite = engine::Object::create("HitBox", &facing);
    auto& box = bite.addComponent<engine::BoxCollider2D>(look.biteSize, look.biteOffset);
    box.setTrigger(true);
    bite.addComponent<EnemyBoxAttack>();
    bite.setActive(false);
    root.addComponent<AbsEnemyColliderController>().ls_AttackObject.push_back({TypeAttackEnemy::SKILL_1, &bite});

    engine::Object& text = engine::Object::create("TextDamage", &root);
    text.transform().setLocalPosition({0.f, look.textHeight, 0.f});
    engine::Object& bar = engine::Object::create("HealthBar", &root);
    bar.transform().setLocalPosition({0.f, look.textHeight - 0.15f, 0.f});
    engine::Object& fill = engine::Object::create("Fill", &bar);
    auto& healthBar = bar.addComponent<AbsHealthBar>();
    healthBar.go_healthBar = &bar;
    healthBar.transhealthFilter = &fill;

    auto& view = root.addComponent<InterfaceEnemyController>();
    view.skelAnimation = &skeleton;
    view.tranSpider = &facing;
    view.positionTextDamage = &text;
    view.positionAttack = {&bite};
    view.healthBar = &healthBar;
}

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
    for (const Kind& kind : Kinds()) engine::Templates::add(kind.path, kind.build);
}

std::vector<std::string> EnemyTemplatePaths() {
    std::vector<std::string> paths;
    for (const Kind& kind : Kinds()) paths.emplace_back(kind.path);
    return paths;
}
