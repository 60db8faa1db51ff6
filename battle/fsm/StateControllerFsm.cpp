/*
 * Initialises a machine's parts and keeps one state current, forwarding each update to it.
 */
#include "battle/fsm/StateControllerFsm.h"

#include "battle/fsm/StateFsm.h"

void StateControllerFsm::Init() {
    InitDecision();
    InitAction();
    InitState();
    isInit = true;
}

void StateControllerFsm::UpdateState() {
    if (!isInit) return;
    if (StateFsm* state = currentState.get()) state->UpdateState();
}

void StateControllerFsm::TransitionToState(StateFsm* next) {
    if (!next || next == remainState.get()) return;
    if (StateFsm* current = currentState.get()) current->EndState();
    // Set before StartState, so a start action that reads currentState or switches again already
    // sees the new state.
    currentState = next;
    next->StartState();
}

void StateControllerFsm::EnterFirstState(StateFsm& first) {
    currentState = &first;
    first.StartState();
}
