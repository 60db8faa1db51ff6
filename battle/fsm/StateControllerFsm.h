#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StateFsm;

// The root of a state machine on its owner's object. The owner calls Init once (decisions,
// then actions, then states, since the states' tables point at the other two), StartState
// each time it is (re)initialised and UpdateState once per step.
class StateControllerFsm : public engine::Component {
public:
    engine::Ref<StateFsm> currentState;
    // The "stay" target of every false branch; never becomes current.
    engine::Ref<StateFsm> remainState;
    bool isInit = false;

    virtual void Init();
    // Enters the family's first state directly, without ending the one current before
    // (a pooled owner comes back in its first state whatever it last ran).
    virtual void StartState() = 0;
    virtual void UpdateState();
    virtual void EndState() {}
    // Ends the current state and starts `next`, even when it is the current one; the remain
    // sentinel (or no target) changes nothing.
    virtual void TransitionToState(StateFsm* next);

    virtual void InitState() {}
    virtual void InitAction() {}
    virtual void InitDecision() {}

protected:
    // Makes `first` current and starts it, as StartState does.
    void EnterFirstState(StateFsm& first);
};
