#pragma once

#include "enemies/fsm/AbsEnemyFsm.h"

class AbsBossController;
class AbsBossStateController;

// The states every boss shares; each boss names them as its own (IdleBossBatState, ...).
class AbsBossState : public AbsEnemyState {
public:
    AbsBossStateController* bossStateController = nullptr;
    void Init(StateControllerFsm& controller) override;

protected:
    // Transitions to the skill states 1 .. N, in order.
    void AddSkillRows();
};

// A skill's state: it runs the skill's actions; a skill is over when they clear isAttack.
class AbsBossAttackState : public AbsBossState {
public:
    // Which skill, from 1.
    virtual int Skill() const = 0;
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    // Clears the attack flags and restarts the clock, and stops whatever the skill left
    // running (flights, routines, open hit boxes), however the skill ended.
    void EndState() override;
};

template <int N>
class BossSkillState final : public AbsBossAttackState {
public:
    int Skill() const override { return N; }
};

class IdleBossState final : public AbsBossState {
public:
    void InitAction() override;
    void InitTransition() override;
};

// The hurt state keeps isAttack: a skill due while hurt starts from here.
class TakeDamagedBossState final : public AbsBossState {
public:
    void InitAction() override;
    void InitTransition() override;
    void StartState() override;
    void EndState() override;
};
