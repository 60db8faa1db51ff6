#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace devtools {

// Where layout markers draw themselves: the window's overlay, or a test that records the
// shapes. World units; nothing of it reaches the game.
class GizmoDraw {
public:
    virtual ~GizmoDraw() = default;

    // A filled box centred on `center` (z is ignored).
    virtual void drawCube(engine::Vec3 center, engine::Vec3 size, engine::Color color) = 0;
    // A line of text whose lower-left corner sits at the world point.
    virtual void drawLabel(engine::Vec3 at, std::string_view text, engine::Color color) = 0;

protected:
    GizmoDraw() = default;
    GizmoDraw(const GizmoDraw&) = default;
    GizmoDraw& operator=(const GizmoDraw&) = default;
};

} // namespace devtools
