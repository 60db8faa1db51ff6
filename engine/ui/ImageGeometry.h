#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins per method, as the plain int fillOrigin takes them.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

// A piece of an image: a rectangle in the element's space and the sprite region it shows.
struct ImageQuad {
    Rect rect;
    Vec2 uvMin{0.f, 0.f};
    Vec2 uvMax{1.f, 1.f};
};

// A triangle fan (first point the centre) with matching sprite coordinates.
struct ImagePolygon {
    std::vector<Vec2> points;
    std::vector<Vec2> uvs;
};

// The largest rectangle of the given width/height ratio inside r, placed by the pivot.
Rect preserveAspect(const Rect& r, float aspect, Vec2 pivot);

// Up to nine pieces, held in place: a sliced image is cut every frame it draws.
struct SlicedQuads {
    std::array<ImageQuad, 9> pieces{};
    std::size_t count = 0;

    std::size_t size() const { return count; }
    const ImageQuad& operator[](std::size_t i) const { return pieces[i]; }
    const ImageQuad* begin() const { return pieces.data(); }
    const ImageQuad* end() const { return pieces.data() + count; }
};

// Nine pieces of a bordered sprite (left, bottom, right, top border in sprite pixels, which are
// canvas units divided by the multiplier); borders shrink together when r is too small for
// them. Empty pieces are left out.
SlicedQuads slicedQuads(const Rect& r, Vec2 spritePixelSize, const float border[4], float unitsMultiplier);

// Horizontal or vertical fill: the cropped rectangle and region; nothing for an empty fill.
std::optional<ImageQuad> linearFill(const Rect& r, FillMethod method, int origin, float amount);

// Radial fill swept around its centre (the rectangle's centre, an edge's middle or a corner),
// the angle measured in the image's own 0..1 square; nothing for an empty fill.
std::optional<ImagePolygon> radialFill(const Rect& r, FillMethod method, int origin, bool clockwise, float amount);

} // namespace engine::ui
