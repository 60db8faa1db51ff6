#pragma once

#include "enemies/fsm/AbsEnemyFsm.h"

class AbsBossController;

// The decisions of a boss's skills; their enemy must be a boss.
class AttackBossDecision : public AbsEnemyDecision {
public:
    AbsBossController* bossController = nullptr;
    void Init(StateControllerFsm& controller) override;

protected:
    // The attack flag is up for skill `skill` and the boss still lives: a boss killed in the
    // frame its clock fired must not start the skill on its way back to the pool.
    bool DecideSkill(int skill) const;
};

template <int Skill>
class AttackNBossDecision final : public AttackBossDecision {
public:
    static_assert(Skill >= 1 && Skill <= 6);
    bool Decide(StateControllerFsm&) override { return DecideSkill(Skill); }
};

using Attack1BossDecision = AttackNBossDecision<1>;
using Attack2BossDecision = AttackNBossDecision<2>;
using Attack3BossDecision = AttackNBossDecision<3>;
using Attack4BossDecision = AttackNBossDecision<4>;
using Attack5BossDecision = AttackNBossDecision<5>;
using Attack6BossDecision = AttackNBossDecision<6>;
