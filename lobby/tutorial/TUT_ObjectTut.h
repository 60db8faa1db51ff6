#pragma once

#include "engine/core/Component.h"

// The mark on a control a tutorial step points at: which tutorial and which step, and how the
// pointing hand is mirrored so that it stays on screen beside the control.
class TUT_ObjectTut final : public engine::Component {
public:
    int idTUT = 0;
    int index = 0;
    // Mirror the hand horizontally / vertically.
    bool isRight = false;
    bool isTop = false;
};
