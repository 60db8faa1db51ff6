/*
 * Wires the common states to their actions and to the decisions that lead out of them, and keeps
 * the flags those decisions read. Rows hold member pointers into AbsEnemyStateController, so a
 * state names a slot and gets whatever a kind has put there. The StartState and EndState overrides
 * call the base first and then set or clear flags; an isMove or isAttack left up after its state
 * would hold idleDecision back in the next one.
 */
#include "enemies/fsm/EnemyStates.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"

using C = AbsEnemyStateController;

void AppearEnemyState::InitAction() { AddActions({&C::appearAction}); }
// With no attack or damage row, an appearing enemy leaves only by dying or by settling into Idle.
void AppearEnemyState::InitTransition() { AddRows({{&C::dieDecision, &C::dieState}, {&C::idleDecision, &C::idleState}}); }
void AppearEnemyState::StartState() {
    AbsEnemyState::StartState();
    if (StateParameterEnemy* f = Flags()) f->ignoreAttack = f->ignoreTakeDamage = f->isAppear = true;
}
void AppearEnemyState::EndState() {
    AbsEnemyState::EndState();
    if (StateParameterEnemy* f = Flags()) f->ignoreAttack = f->ignoreTakeDamage = f->isAppear = false;
}

void IdleEnemyState::InitAction() { AddActions({&C::idleAction}); }
void IdleEnemyState::InitTransition() {
    AddRows({{&C::dieDecision, &C::dieState},
             {&C::movingDecision, &C::movingState},
             {&C::attackDecision, &C::attackState},
             {&C::takedamagedDecision, &C::takeDamagedState}});
}

void MovingEnemyState::InitAction() { AddActions({&C::movingAction}); }
void MovingEnemyState::InitTransition() {
    AddRows({{&C::idleDecision, &C::idleState},
             {&C::dieDecision, &C::dieState},
             {&C::takedamagedDecision, &C::takeDamagedState},
             {&C::attackDecision, &C::attackState}});
}
void MovingEnemyState::StartState() {
    AbsEnemyState::StartState();
    // Without isMove, idleDecision could be true straight away and the chase would end as it
    // began.
    if (StateParameterEnemy* f = Flags()) f->isMove = true;
}
void MovingEnemyState::EndState() {
    AbsEnemyState::EndState();
    if (StateParameterEnemy* f = Flags()) f->isMove = false;
}

// The knock-back action is listed beside the blow, here and in TakeDamagedEnemyState, so a push
// received meanwhile still shifts the enemy.
void AttackEnemyState::InitAction() { AddActions({&C::attackAction, &C::movingBackwardAction}); }
void AttackEnemyState::InitTransition() {
    AddRows({{&C::idleDecision, &C::idleState},
             {&C::dieDecision, &C::dieState},
             {&C::movingDecision, &C::movingState},
             {&C::takedamagedDecision, &C::takeDamagedState}});
}
// isAttack is not raised here: attackDecision already needs it up for the state to be entered.
void AttackEnemyState::StartState() {
    AbsEnemyState::StartState();
    if (StateParameterEnemy* f = Flags()) f->ignoreAttack = f->ignoreTakeDamage = true;
}
void AttackEnemyState::EndState() {
    AbsEnemyState::EndState();
    if (StateParameterEnemy* f = Flags()) f->isAttack = f->ignoreAttack = f->ignoreTakeDamage = false;
    if (enemyController) {
        // Called on every exit, so an attack cut short resets the clock just as a finished one
        // does.
        if (AbsAttackEnemyController* clock = enemyController->attackController.get()) clock->ResetTimeAttack();
    }
}

void TakeDamagedEnemyState::InitAction() { AddActions({&C::takeDamagedAction, &C::movingBackwardAction}); }
void TakeDamagedEnemyState::InitTransition() {
    AddRows({{&C::idleDecision, &C::idleState}, {&C::dieDecision, &C::dieState}});
}
void TakeDamagedEnemyState::StartState() {
    AbsEnemyState::StartState();
    if (StateParameterEnemy* f = Flags()) {
        f->ignoreAttack = f->ignoreTakeDamage = true;
        // This state has no row to Attack, and idleDecision needs isAttack down: a pending attack
        // left up would hold the enemy here.
        f->isAttack = false;
        f->isTakeDamaged = true;
    }
}
void TakeDamagedEnemyState::EndState() {
    AbsEnemyState::EndState();
    if (StateParameterEnemy* f = Flags()) f->ignoreAttack = f->ignoreTakeDamage = f->isTakeDamaged = false;
}

// Adds no rows of its own; dieAction despawns the enemy, and its next life starts again in Appear.
void DieEnemyState::InitAction() { AddActions({&C::dieAction}); }
