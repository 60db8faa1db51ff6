#pragma once

#include "enemies/core/AttackConditions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class AbsEnemyController;
class VlyBaseShot;

// The attack clock: raises the attack flag when the period has run, the hero lives, attacks
// are not ignored and the condition holds. All times on the game clock, seconds.
class AbsAttackEnemyController : public engine::Component {
public:
    std::vector<engine::Ref<VlyBaseShot>> listWave; // the kind's bullet patterns
    float timeDelayStart = 2.f;
    float timeOutAttack = 0.f;
    float timeLastAttack = 0.f;
    std::unique_ptr<IAttackCondition> attackCondion;
    AbsEnemyController* enemyController = nullptr;

    virtual void InitFirst(AbsEnemyController& enemy) { enemyController = &enemy; }
    virtual void Init();
    virtual void InitAttackCondion(std::unique_ptr<IAttackCondition> condition);
    virtual void UpdateFrame();
    virtual std::unique_ptr<IAttackCondition> GetAttackConditionDefault();

    bool CanAttack() const { return attackCondion && attackCondion->CanAttack(); }
    void ResetTimeAttack();
    void Shoot();
    void Shoot(int index);
};
