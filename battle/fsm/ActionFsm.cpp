/*
 * Stores the controller an action belongs to and marks it initialised.
 */
#include "battle/fsm/ActionFsm.h"

#include "battle/fsm/StateControllerFsm.h"

void ActionFsm::Init(StateControllerFsm& controller) {
    fsmController_ = &controller;
    isInit = true;
}
