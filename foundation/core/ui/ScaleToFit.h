#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Keeps a screen's body, laid out at its design size, inside its parent below the lobby's top
// bar: scaled uniformly, never up, with its top edge on the bar. A wide window has less canvas
// height than the layout's 1080, and the window can be resized at any frame, so it fits again
// every frame.
class ScaleToFit final : public engine::Component {
public:
    engine::Vec2 designSize{1920.f, 900.f};
    float topInset = 130.f;
    float bottomInset = 10.f;

    void start() override;
    void update() override;
};
