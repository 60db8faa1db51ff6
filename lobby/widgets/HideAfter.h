#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A notice that closes itself: it hides its object this many seconds of real time after each
// showing.
class HideAfter final : public engine::Component {
public:
    float seconds = 1.5f;

    void onEnable() override;

private:
    engine::Routine Hide();
};
