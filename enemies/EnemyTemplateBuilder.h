#pragma once

#include "battle/combat/CombatEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
} // namespace engine
class AbsEnemyController;

// What differs between the ordinary kinds' objects. Lengths in world units.
struct EnemyLook {
    std::string skeleton;
    engine::Vec2 bodySize{0.8f, 0.6f}; // the body hit box
    engine::Vec2 bodyOffset{0.f, 0.3f};
    engine::Vec2 biteSize{0.6f, 0.6f}; // the SKILL_1 hit box, in front of the enemy
    engine::Vec2 biteOffset{0.5f, 0.3f};
    float textHeight = 0.9f; // where damage numbers rise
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

// The parts a kind's template may build on.
struct EnemyParts {
    engine::Object& facing; // turns with the enemy's facing; parent of the skeleton's parts
    engine::SkeletonAnimation& skeleton;
    engine::Object& hitBox; // SKILL_1
};

// An ordinary enemy's object around its controller: body box, tuning, attack clock, the
// skeleton on the facing object, the SKILL_1 hit box, the damage-number point and the
// health bar.
EnemyParts BuildEnemyParts(engine::Object& root, AbsEnemyController& controller, const EnemyLook& look);

template <typename Controller>
EnemyParts BuildEnemy(engine::Object& root, const EnemyLook& look) {
    return BuildEnemyParts(root, root.addComponent<Controller>(), look);
}

// Registers a kind's template at its path and lists the path in EnemyTemplatePaths.
void AddEnemyTemplate(const std::string& path, std::function<void(engine::Object&)> build);
// Every path registered so far.
const std::vector<std::string>& RegisteredEnemyTemplatePaths();
