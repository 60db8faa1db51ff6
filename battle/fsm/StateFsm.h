#pragma once

#include "battle/fsm/TransitionFsm.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class ActionFsm;
class DecisionFsm;
class StateControllerFsm;

// A state: its actions run in list order every step, then its transitions are tested in
// list order with no early exit, so the last one that fires decides where the step ends.
// An empty list means "none"; a state never walks a missing list.
class StateFsm : public engine::Component {
public:
    std::vector<engine::Ref<ActionFsm>> actions;
    std::vector<TransitionFsm> transitions;
    bool isInit = false;
    bool isStartState = false;

    // Keeps the controller, builds the action list, then the transition table.
    virtual void Init(StateControllerFsm& controller);
    virtual void InitAction() {}
    virtual void InitTransition() {}
    // The actions' StartAction in order, then isStartState.
    virtual void StartState();
    // The actions' EndAction in order, then isStartState cleared.
    virtual void EndState();
    virtual void UpdateState();
    virtual void DoActions(StateControllerFsm& controller);
    virtual void CheckTransitions(StateControllerFsm& controller);

protected:
    StateControllerFsm* fsmController() const { return fsmController_.get(); }
    // A transition to `target` when `decision` holds, staying otherwise (its false branch is
    // the controller's remain sentinel, which the controller sets before initialising states).
    void AddTransition(DecisionFsm& decision, StateFsm& target);

private:
    engine::Ref<StateControllerFsm> fsmController_;
};
