#pragma once

#include "battle/fsm/ActionFsm.h"
#include "battle/fsm/DecisionFsm.h"
#include "battle/fsm/StateFsm.h"
#include "engine/core/Ref.h"

#include <initializer_list>
#include <utility>

class AbsEnemyController;
class AbsEnemyStateController;
class StateParameterEnemy;

// The enemy family's bases over the state-machine framework: each keeps its typed state
// controller and enemy.
class AbsEnemyAction : public ActionFsm {
public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyStateController* stateController = nullptr;

    void Init(StateControllerFsm& controller) override;
    // The enemy's flags.
    StateParameterEnemy& Flags() const;
};

class AbsEnemyDecision : public DecisionFsm {
public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyStateController* stateController = nullptr;
    StateParameterEnemy* statePara = nullptr;

    void Init(StateControllerFsm& controller) override;
};

class AbsEnemyState : public StateFsm {
public:
    AbsEnemyController* enemyController = nullptr;
    AbsEnemyStateController* enemyStateController = nullptr;

    void Init(StateControllerFsm& controller) override;

protected:
    using ActionSlot = engine::Ref<AbsEnemyAction> AbsEnemyStateController::*;
    using DecisionSlot = engine::Ref<AbsEnemyDecision> AbsEnemyStateController::*;
    using StateSlot = engine::Ref<AbsEnemyState> AbsEnemyStateController::*;
    // The controller's actions in those slots, in order; empty slots are skipped.
    void AddActions(std::initializer_list<ActionSlot> slots);
    // One transition per row whose decision and target exist, in priority order.
    void AddRows(std::initializer_list<std::pair<DecisionSlot, StateSlot>> rows);
    // The enemy's flags (null before the enemy is known).
    StateParameterEnemy* Flags() const;
};
