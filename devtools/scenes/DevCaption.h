#pragma once

#include <string>

namespace engine::ui {
class Text;
}

namespace devtools {

// A line of light text across the top of the screen, on a canvas of its own: what a dev scene
// shows and which keys it takes.
engine::ui::Text& AddDevCaption(std::string text);

} // namespace devtools
