#pragma once

#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

// Builds a shape sprite from one shapes.json entry:
//   { "kind": "rect" | "rounded" | "circle" | "polygon",
//     "fill": "#RRGGBBAA", "outline": "#RRGGBBAA", "outlineWidth": px, "radius": px,
//     "points": [[x, y], ...] (0..1 of the box), "size": [w, h] (px), "ppu": px per unit,
//     "pivot": [x, y], "border": [left, bottom, right, top] (px, nine-slice),
//     "label": "text", "labelColor": "#RRGGBBAA", "softness": px of edge fade,
//     "layers": [ { the shape fields, "box": [x0, y0, x1, y1] (0..1 of the box) }, ... ] }
// Every field is optional. A bad value is logged as a warning naming the sprite and the
// field, and that field keeps its default.
Sprite spriteFromShapeJson(const std::string& name, const nlohmann::json& entry);

} // namespace engine
