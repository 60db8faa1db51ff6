#pragma once

#include "battle/fsm/StateControllerFsm.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class AbsEnemyAction;
class AbsEnemyController;
class AbsEnemyDecision;
class AbsEnemyState;

// An enemy's state machine. The common wiring: Appear -> Idle <-> Moving, Attack,
// TakeDamaged, and Die from every state but Die. Kinds override InitState, InitAction or
// InitDecision to put their own states and actions in the slots.
class AbsEnemyStateController : public StateControllerFsm {
public:
    AbsEnemyController* enemyController = nullptr;

    engine::Ref<AbsEnemyState> idleState, appearState, attackState, movingState, takeDamagedState, dieState;
    engine::Ref<AbsEnemyAction> idleAction, appearAction, attackAction, movingAction, takeDamagedAction,
        movingBackwardAction, dieAction;
    engine::Ref<AbsEnemyDecision> idleDecision, dieDecision, attackDecision, movingDecision, takedamagedDecision;

    void Init() override;
    // Every spawn begins in Appear. A state the last life left running is ended first, so its
    // handlers and open hit boxes do not outlive it.
    void StartState() override;
    void InitState() override;
    void InitAction() override;
    void InitDecision() override;

protected:
    // Adds the component, and initialises it with this controller.
    template <typename T>
    T& AddPart();
    // The states in wiring order, then Init on each; the remain state is made first.
    void InitStates();
};

template <typename T>
T& AbsEnemyStateController::AddPart() {
    T& part = object().addComponent<T>();
    part.Init(*this);
    return part;
}
