#pragma once

#include "battle/combat/CombatEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AbsEnemyController;

// Per-kind tuning, set by the kind's object template. Distances in world units.
class EnemyConstant final : public engine::Component {
public:
    engine::Vec2 rangeCoinReward{1.f, 2.f}; // coins dropped at death: min, max
    float rangeAttackX = 1.5f;               // the hero must be nearer on x to be attacked
    float rangeAttackY = 1.f;                // and nearer on y
    float timeDelayAttack = 0.f;
    bool canChangeDirection = true;
    float offsetMove = 0.2f; // random spread of the stopping distance
    float rangeMove = 1.f;   // the chase stops about this far from the hero
    AbsEnemyController* enemyController = nullptr;

    engine::Vec2 RangeCoinReward() const { return rangeCoinReward; }
    float RangeAttackX() const { return rangeAttackX; }
    float RangeAttackY() const { return rangeAttackY; }
    float TimeDelayAttack() const { return timeDelayAttack; }
    float RangeMove() const { return rangeMove; }
    float OffsetMove() const { return offsetMove; }
    bool CanChangeDirection() const { return canChangeDirection; }

    void InitFirst(AbsEnemyController& controller) { enemyController = &controller; }
    // An enemy must be able to reach its attack range by chasing.
    bool ValidateRangeAttackX(float x) const { return x >= rangeMove + offsetMove; }
};

// An effect spawned at the enemy: key of the battle's effect table, offset from the root.
struct EffectDetail {
    EffectKey key = EffectKey::ENEMY_1_DIE;
    engine::Vec3 offset{};
};
