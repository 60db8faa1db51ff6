#pragma once

#include "engine/core/Ref.h"

class DecisionFsm;
class StateFsm;

// One row of a state's transition table: where the machine goes when the decision holds,
// and where when it does not (the controller's remain sentinel in every table of the game).
struct TransitionFsm {
    engine::Ref<DecisionFsm> decision;
    engine::Ref<StateFsm> trueState;
    engine::Ref<StateFsm> falseState;
};
