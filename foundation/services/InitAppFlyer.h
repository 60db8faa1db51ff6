#pragma once

#include "engine/core/Component.h"

// Starts the install attribution when its object starts (it is placed in a scene), with the
// developer key and the application identifier of the build; callbacks go to this object.
class InitAppFlyer final : public engine::Component {
public:
    void start() override;
};
