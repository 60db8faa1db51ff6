#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace engine::ui {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out), or nothing.
std::optional<Color> parseHexColor(std::string_view text);

// A rich-text colour value: a hex colour as above, or one of the usual colour names
// (white, black, red, green, blue, yellow, cyan, magenta, orange, grey...), or nothing.
std::optional<Color> parseTagColor(std::string_view text);

} // namespace engine::ui
