/*
 * Stores the controller a decision belongs to and marks it initialised.
 */
#include "battle/fsm/DecisionFsm.h"

#include "battle/fsm/StateControllerFsm.h"

void DecisionFsm::Init(StateControllerFsm& controller) {
    fsmController_ = &controller;
    isInit = true;
}
