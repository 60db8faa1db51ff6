#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StateControllerFsm;

// Something a state does. One instance per machine, possibly listed by several states, so
// StartAction and EndAction run each time any state that lists it starts or ends.
class ActionFsm : public engine::Component {
public:
    bool isInit = false;

    // Keeps the controller; families keep their typed controller and owner as well.
    virtual void Init(StateControllerFsm& controller);
    virtual void StartAction(StateControllerFsm& /*controller*/) {}
    virtual void EndAction(StateControllerFsm& /*controller*/) {}
    virtual void Act(StateControllerFsm& /*controller*/) {}

protected:
    StateControllerFsm* fsmController() const { return fsmController_.get(); }

private:
    engine::Ref<StateControllerFsm> fsmController_;
};
