#pragma once

#include "engine/render/RgbaImage.h"
#include "engine/render/Sprite.h"

namespace engine {

// Paints a shape sprite (without its label, which needs a font) into an image of the
// given size, anti-aliased over its softness, the outline drawn inside the edge, then its
// layers painted over it.
RgbaImage rasterizeShape(const SpriteShape& shape, int width, int height);

// True when the shape paints every pixel of its box alike (a plain rectangle with a crisp edge,
// no outline, label or layers): one pixel of it stretched over the box draws the same.
bool isUniformShape(const SpriteShape& shape);

} // namespace engine
