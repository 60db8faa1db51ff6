#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Turns its object by speed degrees a second about each axis, on game time.
class AutoRotate final : public engine::Component {
public:
    engine::Vec3 speed{};

    void update() override;
};
