#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a sprite without an image is drawn: the game's own simple art, described in data.
struct SpriteShape {
    enum class Kind { Rectangle, RoundedRectangle, Circle, Polygon };
    Kind kind = Kind::Rectangle;
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.f;  // pixels
    float cornerRadius = 0.f;  // pixels, rounded rectangles
    std::vector<Vec2> points;  // polygon, in 0..1 of the sprite's box
    std::string label;         // optional text drawn on it
    Color labelColor{0, 0, 0, 1};
    // Pixels over which the edge fades out: about one for crisp art, more for soft shadows.
    float softness = 1.f;
    // Painted over this shape in order, each inside its box (0..1 of the sprite's box, y up):
    // icons made of a few simple parts.
    Vec2 boxMin{0.f, 0.f};
    Vec2 boxMax{1.f, 1.f};
    std::vector<SpriteShape> layers;
};

// A named sprite asset: a PNG under assets/, or a shape. Sizes are in pixels; the world
// size is pixels / pixelsPerUnit.
struct Sprite {
    std::string name;
    std::string imagePath;  // relative to assets/, empty for shapes
    SpriteShape shape;
    Vec2 pixelSize{100.f, 100.f};
    float pixelsPerUnit = 100.f;
    Vec2 pivot{0.5f, 0.5f};
    // Nine-slice borders in pixels (left, bottom, right, top) for panels; zero = plain.
    float border[4] = {0, 0, 0, 0};

    Vec2 worldSize() const { return pixelSize / pixelsPerUnit; }
    bool isShape() const { return imagePath.empty(); }
};

} // namespace engine
