#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// Reads "#RRGGBB" or "#RRGGBBAA" (hex digits in either case), or one of the colour names
// rich text uses (white, black, red, green, blue, yellow, cyan, magenta, orange, grey/gray,
// clear). Anything else is nullopt, so callers can log and keep their default.
std::optional<Color> parseColor(std::string_view text);

} // namespace engine
