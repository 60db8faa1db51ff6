#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <array>
#include <cmath>

namespace engine {

inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Where a transform puts a collider's body: the object's world origin and rotation, plus what
// is left of the world matrix once that rotation is taken out (scale, mirroring, shear). The
// rest is baked into the shape, so a turning bullet only moves its body while a scale tween
// rebuilds its shape. Body frame = [[a, b], [0, d]] * local, with a >= 0.
struct BodyPlacement {
    Vec2 position{};
    float angle = 0.f; // radians
    float a = 1.f;
    float b = 0.f;
    float d = 1.f;

    static BodyPlacement of(const Transform& transform);

    // False once a transform has gone to infinity or NaN (a division by zero upstream).
    bool finite() const;

    Vec2 toBody(Vec2 local) const { return {a * local.x + b * local.y, d * local.y}; }
    Vec2 bodyToWorld(Vec2 body) const;
    bool samePose(const BodyPlacement& o) const { return position == o.position && angle == o.angle; }
    // Equal scale and shear, up to float noise from the world matrix.
    bool sameFrame(const BodyPlacement& o) const;
};

// Reads the placements of many transforms in a row, working out each parent chain once for
// the transforms that share it (a pool's bullets share theirs). Only for a run of reads in which
// no transform changes.
class PlacementReader final {
public:
    BodyPlacement of(const Transform& transform);

private:
    // A parent chain turned about z alone and scaled evenly: its angle adds to the child's and
    // its scale multiplies.
    struct Chain {
        bool plain = true;
        float degrees = 0.f;
        float scale = 1.f;
        Transform::Matrix world{};
    };
    const Chain& chainOf(const Transform* parent);

    const Transform* parent_ = nullptr;
    Chain chain_;
};

// A collider's shape in its body's frame.
struct ShapeOutline {
    enum class Kind { Quad, Circle };

    // Smallest half extent or radius, so a collider scaled to zero keeps a valid shape.
    static constexpr float kMinExtent = 1e-3f;

    Kind kind = Kind::Quad;
    std::array<Vec2, 4> corners{}; // counter-clockwise
    Vec2 center{};
    float radius = 0.f;

    static ShapeOutline box(const BodyPlacement& placement, Vec2 offset, Vec2 size);
    static ShapeOutline circle(const BodyPlacement& placement, Vec2 offset, float radius);

    std::array<Vec2, 4> worldCorners(const BodyPlacement& placement) const;
    Vec2 worldCenter(const BodyPlacement& placement) const { return placement.bodyToWorld(center); }
    Bounds worldBounds(const BodyPlacement& placement) const;
};

} // namespace engine
