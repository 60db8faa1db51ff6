#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// Every colour text the engine reads goes through here; anything a reader does not take is
// nullopt, so callers can log and keep their default.

// "#RRGGBB" and "#RRGGBBAA" (hex digits in either case) always; Loose also takes "#RGB" and
// "#RGBA" and lets the '#' be left out.
enum class HexForms { Strict, Loose };
std::optional<Color> parseHexColor(std::string_view text, HexForms forms = HexForms::Loose);

// A colour in the data: a strict hex colour, or one of the engine's colour names as written
// (white, black, red, green, blue, yellow, cyan, magenta, orange, grey/gray, clear).
std::optional<Color> parseColor(std::string_view text);

// A rich-text colour value: '#' and a loose hex colour, or one of the usual rich-text colour
// names in any case (white, black, red, green, blue, yellow, cyan, magenta, orange, grey...).
std::optional<Color> parseTagColor(std::string_view text);

} // namespace engine
