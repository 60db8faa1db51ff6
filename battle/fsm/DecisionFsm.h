#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StateControllerFsm;

// A yes/no question a transition asks. One instance per machine, shared by every
// transition that lists it.
class DecisionFsm : public engine::Component {
public:
    bool isInit = false;

    virtual void Init(StateControllerFsm& controller);
    virtual bool Decide(StateControllerFsm& /*controller*/) { return true; }

protected:
    StateControllerFsm* fsmController() const { return fsmController_.get(); }

private:
    engine::Ref<StateControllerFsm> fsmController_;
};
