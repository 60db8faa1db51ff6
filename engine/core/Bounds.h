/*
 * An axis-aligned box kept as two corners, whose tests count the edges as inside. Nothing here
 * orders the corners, so whoever fills them must keep min at or below max.
 */
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
    Vec2 min{};
    Vec2 max{};

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return size() * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // Only grows: (0, 0)-(2, 2) given (3, -1) becomes (0, -1)-(3, 2).
    void encapsulate(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

} // namespace engine
