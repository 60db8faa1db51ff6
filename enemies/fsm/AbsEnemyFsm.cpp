/*
 * Ties the generic state-machine parts to an enemy. Each Init narrows the controller to the enemy
 * kind and takes the enemy from it, and states then fill their action and transition lists from
 * the controller's slots. The controller therefore needs its enemyController set and its slots
 * filled before the states are initialised.
 */
#include "enemies/fsm/AbsEnemyFsm.h"

#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"

namespace {

// Gives null for a controller of another kind, and the callers then leave their enemy pointer null
// as well.
AbsEnemyStateController* Typed(StateControllerFsm& controller) {
    return dynamic_cast<AbsEnemyStateController*>(&controller);
}

} // namespace

void AbsEnemyState::Init(StateControllerFsm& controller) {
    enemyStateController = Typed(controller);
    enemyController = enemyStateController ? enemyStateController->enemyController : nullptr;
    // Called after the typed pointers are set, so that code reached from the base Init can already
    // use them.
    StateFsm::Init(controller);
}

void AbsEnemyAction::Init(StateControllerFsm& controller) {
    ActionFsm::Init(controller);
    stateController = Typed(controller);
    enemyController = stateController ? stateController->enemyController : nullptr;
}

// Needs a known enemy with its flags built; unlike the state's Flags, it does not test for null.
StateParameterEnemy& AbsEnemyAction::Flags() const { return *enemyController->stateEnemyParameter; }

void AbsEnemyDecision::Init(StateControllerFsm& controller) {
    DecisionFsm::Init(controller);
    stateController = Typed(controller);
    enemyController = stateController ? stateController->enemyController : nullptr;
    // A plain pointer is enough because the enemy creates its flag object once and resets it in
    // place on each spawn.
    statePara = enemyController ? enemyController->stateEnemyParameter.get() : nullptr;
}

void AbsEnemyState::AddActions(std::initializer_list<ActionSlot> slots) {
    if (!enemyStateController) return;
    for (ActionSlot slot : slots) {
        // The slot is read now, so an action put into it later does not reach this state's list.
        if (AbsEnemyAction* action = (enemyStateController->*slot).get()) actions.emplace_back(action);
    }
}

void AbsEnemyState::AddRows(std::initializer_list<std::pair<DecisionSlot, StateSlot>> rows) {
    if (!enemyStateController) return;
    for (const auto& [decisionSlot, stateSlot] : rows) {
        AbsEnemyDecision* decision = (enemyStateController->*decisionSlot).get();
        AbsEnemyState* target = (enemyStateController->*stateSlot).get();
        // A row lacking its decision or target is dropped, and the remaining rows keep their order
        // of priority.
        if (decision && target) AddTransition(*decision, *target);
    }
}

StateParameterEnemy* AbsEnemyState::Flags() const {
    return enemyController ? enemyController->stateEnemyParameter.get() : nullptr;
}
