/*
 * Builds an enemy's state machine on its object and starts it again on every spawn. Init creates
 * the decisions and actions before the states, because states collect both from this controller's
 * slots while they are initialised. StartState then closes whatever state the last life ended in
 * and enters the appear state.
 */
#include "enemies/fsm/AbsEnemyStateController.h"

#include "enemies/fsm/EnemyActions.h"
#include "enemies/fsm/EnemyDecisions.h"
#include "enemies/fsm/EnemyStates.h"

void AbsEnemyStateController::Init() {
    InitDecision();
    InitAction();
    InitState();
    isInit = true;
}

void AbsEnemyStateController::StartState() {
    // A pooled enemy can come back with a state still open, which must be ended before a new one
    // is entered. On the first spawn there is none.
    if (StateFsm* last = currentState.get(); last && last->isStartState) last->EndState();
    if (AbsEnemyState* appear = appearState.get()) EnterFirstState(*appear);
}

void AbsEnemyStateController::InitDecision() {
    idleDecision = &AddPart<IdleEnemyDecision>();
    dieDecision = &AddPart<DieEnemyDecision>();
    attackDecision = &AddPart<AttackEnemyDecision>();
    movingDecision = &AddPart<MovingEnemyDecision>();
    takedamagedDecision = &AddPart<TakeDamagedEnemyDecision>();
}

void AbsEnemyStateController::InitAction() {
    idleAction = &AddPart<IdleEnemyAction>();
    appearAction = &AddPart<AppearEnemyAction>();
    attackAction = &AddPart<AttackEnemyAction>();
    movingAction = &AddPart<MovingEnemyAction>();
    takeDamagedAction = &AddPart<TakeDamagedEnemyAction>();
    movingBackwardAction = &AddPart<MovingBackwardEnemyAction>();
    dieAction = &AddPart<DieEnemyAction>();
}

void AbsEnemyStateController::InitState() {
    idleState = &object().addComponent<IdleEnemyState>();
    appearState = &object().addComponent<AppearEnemyState>();
    attackState = &object().addComponent<AttackEnemyState>();
    movingState = &object().addComponent<MovingEnemyState>();
    takeDamagedState = &object().addComponent<TakeDamagedEnemyState>();
    dieState = &object().addComponent<DieEnemyState>();
    // Runs only after all the states above exist: transitions point from one state to another, and
    // AddRows drops a row whose target slot is still empty.
    InitStates();
}

void AbsEnemyStateController::InitStates() {
    remainState = &object().addComponent<RemainEnemyState>();
    for (AbsEnemyState* state : {idleState.get(), appearState.get(), attackState.get(), movingState.get(),
                                 takeDamagedState.get(), dieState.get(), static_cast<AbsEnemyState*>(remainState.get())}) {
        // An empty slot is passed over, so a machine can do without some of these states.
        if (state) state->Init(*this);
    }
}
