#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Object;
}
class Attack4BossSkeletonAction;
class BossGiantSword;

// The skeleton boss's sword rain: one sword at a time hangs above where the hero stands, then
// falls after `delaySword` seconds; the action hears when the last one has begun to fall.
class BossSkillSwordController final : public engine::Component {
public:
    engine::Ref<Attack4BossSkeletonAction> controller;
    std::string giantSwordPrefab; // the boss's own sword template, apart from the hero's
    int numberSword = 0;
    float delaySword = 0.f;
    int damage = 0;
    engine::Vec3 angle{}; // Euler degrees of every sword
    engine::Ref<engine::Object> player;

    void start() override;
    void SpawnSword(Attack4BossSkeletonAction& action, int count, float delay, int swordDamage);
    // Ends the rain now: a sword still hanging goes back to the pool instead of waiting for
    // ever armed in the air.
    void Stop();

private:
    engine::Routine IESpawnSword();
    engine::Ref<BossGiantSword> hanging_;
};
