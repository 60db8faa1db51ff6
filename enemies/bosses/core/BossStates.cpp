/*
 * Wires the transitions of the boss states and sets the flags that hold while each one runs. The
 * attack clock raises isAttack and picks a skill, and the idle or hurt state then moves to the
 * skill state whose decision matches. That state holds off further attacks and hurts until it
 * ends, when it clears the flags, stops the skill's leftovers and restarts the clock.
 */
#include "enemies/bosses/core/BossStates.h"

#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/core/AbsBossStateController.h"
#include "enemies/core/AbsAttackEnemyController.h"

using C = AbsEnemyStateController;

void AbsBossState::Init(StateControllerFsm& controller) {
    // Set ahead of the base Init, because InitAction and AddSkillRows add nothing while this
    // pointer is null.
    bossStateController = dynamic_cast<AbsBossStateController*>(&controller);
    AbsEnemyState::Init(controller);
}

void AbsBossState::AddSkillRows() {
    if (!bossStateController) return;
    for (int i = 0; i < bossStateController->NumberSkill(); ++i) {
        const auto n = static_cast<std::size_t>(i);
        AbsEnemyDecision* decision = bossStateController->attackDecisions[n].get();
        AbsEnemyState* target = bossStateController->attackStates[n].get();
        // A row needs both its decision and its state, so a skill that lacks either simply cannot
        // be entered.
        if (decision && target) AddTransition(*decision, *target);
    }
}

void AbsBossAttackState::InitAction() {
    if (!bossStateController) return;
    for (const auto& action : bossStateController->attackActions[static_cast<std::size_t>(Skill() - 1)]) {
        if (action) actions.emplace_back(action.get());
    }
}

void AbsBossAttackState::InitTransition() {
    AddRows({{&C::dieDecision, &C::dieState}, {&C::idleDecision, &C::idleState}, {&C::takedamagedDecision, &C::takeDamagedState}});
}

void AbsBossAttackState::StartState() {
    AbsEnemyState::StartState();
    // isAttack is left as the clock set it; ignoreAttack keeps the clock from choosing another
    // skill during this one.
    if (StateParameterEnemy* f = Flags()) f->ignoreAttack = f->ignoreTakeDamage = true;
}

void AbsBossAttackState::EndState() {
    AbsEnemyState::EndState();
    // Dropping isAttack also makes this skill's decision false, so the next state does not start
    // the same skill again.
    if (StateParameterEnemy* f = Flags()) f->isAttack = f->ignoreAttack = f->ignoreTakeDamage = false;
    if (auto* boss = dynamic_cast<AbsBossController*>(enemyController)) {
        boss->StopSkills();
        // The reset comes at the end of the skill, so the pause before the next attack is counted
        // from here and not from the skill's start.
        if (AbsAttackEnemyController* clock = boss->attackController.get()) clock->ResetTimeAttack();
    }
}

void IdleBossState::InitAction() { AddActions({&C::idleAction}); }

void IdleBossState::InitTransition() {
    AddRows({{&C::dieDecision, &C::dieState}, {&C::takedamagedDecision, &C::takeDamagedState}});
    AddSkillRows();
}

void TakeDamagedBossState::InitAction() { AddActions({&C::takeDamagedAction, &C::movingBackwardAction}); }

void TakeDamagedBossState::InitTransition() {
    AddRows({{&C::idleDecision, &C::idleState}, {&C::dieDecision, &C::dieState}});
    AddSkillRows();
}

void TakeDamagedBossState::StartState() {
    AbsEnemyState::StartState();
    // With ignoreAttack up the clock cannot fire, so a skill chosen before the hit is not replaced
    // while the boss is hurt.
    if (StateParameterEnemy* f = Flags()) f->ignoreAttack = f->ignoreTakeDamage = f->isTakeDamaged = true;
}

void TakeDamagedBossState::EndState() {
    AbsEnemyState::EndState();
    if (StateParameterEnemy* f = Flags()) f->ignoreAttack = f->ignoreTakeDamage = f->isTakeDamaged = false;
}
