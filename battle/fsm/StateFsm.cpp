/*
 * Runs a state's actions and tests its transitions on behalf of the controller, which is the one
 * that actually switches states. Init has to come first, since without a controller starting and
 * ending skip the actions and updating does nothing.
 */
#include "battle/fsm/StateFsm.h"

#include "battle/fsm/ActionFsm.h"
#include "battle/fsm/DecisionFsm.h"
#include "battle/fsm/StateControllerFsm.h"

void StateFsm::Init(StateControllerFsm& controller) {
    // Stored before the two builders run, because AddTransition reads the remain sentinel from it.
    fsmController_ = &controller;
    InitAction();
    InitTransition();
    isInit = true;
}

void StateFsm::StartState() {
    if (StateControllerFsm* controller = fsmController()) {
        for (const auto& action : actions) {
            if (ActionFsm* a = action.get()) a->StartAction(*controller);
        }
    }
    isStartState = true;
}

void StateFsm::EndState() {
    if (StateControllerFsm* controller = fsmController()) {
        for (const auto& action : actions) {
            if (ActionFsm* a = action.get()) a->EndAction(*controller);
        }
    }
    isStartState = false;
}

void StateFsm::UpdateState() {
    if (!isInit) return;
    StateControllerFsm* controller = fsmController();
    if (!controller) return;
    DoActions(*controller);
    CheckTransitions(*controller);
}

void StateFsm::DoActions(StateControllerFsm& controller) {
    for (const auto& action : actions) {
        if (ActionFsm* a = action.get()) a->Act(controller);
    }
}

void StateFsm::CheckTransitions(StateControllerFsm& controller) {
    // By index: a switch never changes this state's table, and every row is tested even
    // after one has fired.
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const TransitionFsm& t = transitions[i];
        DecisionFsm* decision = t.decision.get();
        if (!decision) continue;
        const bool result = decision->Decide(controller);
        // A switch here ends this state and starts the next at once, while the loop goes on with
        // this state's rows. If row 0 goes to B and row 1 to C, B is started and ended again
        // before C starts.
        controller.TransitionToState(result ? t.trueState.get() : t.falseState.get());
    }
}

void StateFsm::AddTransition(DecisionFsm& decision, StateFsm& target) {
    StateControllerFsm* controller = fsmController();
    // Without a controller the false target is empty, which TransitionToState also treats as
    // staying.
    transitions.push_back({&decision, &target, controller ? controller->remainState : engine::Ref<StateFsm>()});
}
