#pragma once

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/core/EnemyConstant.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

// What differs between the ordinary kinds' objects. Lengths in world units.
struct EnemyLook {
    std::string skeleton;                // assets/Skeletons/<skeleton>.json
    engine::Vec2 bodySize{0.8f, 0.6f};   // the body hit box
    engine::Vec2 bodyOffset{0.f, 0.3f};
    engine::Vec2 biteSize{0.6f, 0.6f};   // the SKILL_1 hit box, in front of the enemy
    engine::Vec2 biteOffset{0.5f, 0.3f};
    // Where bullets leave (PositionAttack's first entry), on the facing transform: +x is ahead.
    engine::Vec3 shootPoint{0.5f, 0.3f, 0.f};
    float textHeight = 0.9f;             // where damage numbers rise
    float barWidth = 0.8f;               // the health bar's full length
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

// Names of the parts BuildEnemyBody makes, for kinds that add their own pieces.
inline constexpr const char* kEnemyFacingName = "Body";
inline constexpr const char* kEnemyShootPointName = "ShootPoint";

// Gives an enemy root (already holding its controller, and its attack clock if not the default
// one) the common parts: body collider, tuning, attack clock, the facing transform with the
// skeleton, the SKILL_1 hit box, the shoot point, damage-number anchor and health bar, all wired
// into InterfaceEnemyController.
void BuildEnemyBody(engine::Object& root, AbsEnemyController& controller, const EnemyLook& look);

// Clock: the kind's attack clock (AbsAttackEnemyController or a subclass).
template <typename Controller, typename Clock = AbsAttackEnemyController>
Controller& BuildEnemy(engine::Object& root, const EnemyLook& look) {
    auto& controller = root.addComponent<Controller>();
    root.addComponent<Clock>();
    BuildEnemyBody(root, controller, look);
    return controller;
}

// Registers an enemy object template at a path of the enemy table (once; a path already
// registered keeps its builder) and remembers the path.
void AddEnemyTemplate(const std::string& path, std::function<void(engine::Object&)> build);

// Every path registered through AddEnemyTemplate, in order.
const std::vector<std::string>& RegisteredEnemyTemplatePaths();

// White shapes for skeleton bones ("sprite" in a bone of assets/Skeletons/*.json), tinted by
// the bone's colour: round bodies and heads, pointed wings and fangs. Registered with the
// enemy templates.
inline constexpr const char* kEnemyArtEllipse = "EnemyArt/Ellipse";
inline constexpr const char* kEnemyArtTriangle = "EnemyArt/Triangle"; // points along +x
inline constexpr const char* kEnemyArtWing = "EnemyArt/Wing";         // a bat's scalloped wing along +x
void RegisterEnemyArtSprites();

// Gives an enemy its own state machine (a kind's InitFistOther): adds it, stores it as the
// enemy's stateController and runs its Init.
template <typename Machine>
Machine& UseStateController(AbsEnemyController& enemy);

template <typename Machine>
Machine& UseStateController(AbsEnemyController& enemy) {
    auto& machine = enemy.object().addComponent<Machine>();
    enemy.stateController = &machine;
    machine.enemyController = &enemy;
    machine.Init();
    return machine;
}
