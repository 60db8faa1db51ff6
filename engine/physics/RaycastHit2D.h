#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// What a ray met. The collider pointer is for use now, not to keep: hold a Ref to keep it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    // Faces the ray; for a ray that starts inside a collider, the reverse of its direction.
    Vec2 normal{};
    float distance = 0.f;
    // distance / the ray's length (may exceed 1 by the slack allowed at the far end).
    float fraction = 0.f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
