#pragma once

#include "engine/core/Component.h"

// Gives the button on its object the click sound. The listener is added the first time the
// object is enabled, once, however often the button is shown again.
class ButtonSound final : public engine::Component {
public:
    void onEnable() override;

private:
    bool wired_ = false;
};
