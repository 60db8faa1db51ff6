#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// One flying icon of the currency fly-in. It flies in world positions and shows itself on its
// canvas where the canvas's camera sees that point, so the fly-in lands on what the player
// sees at the end position whatever the canvas's scale.
class CurrencyIcon final : public engine::Component {
public:
    engine::Vec3 position() const { return position_; }
    // Moves the icon to a world position.
    void Place(engine::Vec3 world);

private:
    engine::Vec3 position_{};
};
