#pragma once

class AbsEnemyController;

// Whether an enemy whose attack is due may start it.
class IAttackCondition {
public:
    virtual ~IAttackCondition() = default;
    virtual void Init(AbsEnemyController& enemy) = 0;
    virtual bool CanAttack() = 0;
};

class AlwaysAttackCondision final : public IAttackCondition {
public:
    void Init(AbsEnemyController&) override {}
    bool CanAttack() override { return true; }
};

// The hero inside the enemy's attack box: strictly nearer than RangeAttackX on x and
// RangeAttackY on y.
class DistanceAttackCondision final : public IAttackCondition {
public:
    AbsEnemyController* enemyController = nullptr;
    void Init(AbsEnemyController& enemy) override { enemyController = &enemy; }
    bool CanAttack() override;
};
