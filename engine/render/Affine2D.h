#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

// A transform's world placement in the xy plane: the images of the local x and y axes and
// the origin. The render loop uses it instead of Transform::worldMatrix, which builds full
// 3D rotations; a rotation of exactly 0 or 180 degrees about x or y (the mirrors 2D art
// uses) is a flip here, and any other falls back to the full matrix.
struct Affine2D {
    Vec2 axisX{1.f, 0.f};
    Vec2 axisY{0.f, 1.f};
    Vec2 origin{};
    // The direction of axisX in degrees, kept while every transform of the chain scales both of
    // its axes alike (turns, uniform scales and mirrors), where it is the chain's angles added
    // up: a renderer then needs no atan2 to find it. Unknown past a non-uniform scale, whose
    // skew turns the axes apart.
    float turn = 0.f;
    bool turnKnown = true;

    static Affine2D of(const Transform& transform);

    Vec2 apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
    Vec2 applyDirection(Vec2 d) const { return axisX * d.x + axisY * d.y; }
    // A mirror turns the other way: R(a) M R(b) = R(a - b) M.
    Affine2D operator*(const Affine2D& o) const {
        return {applyDirection(o.axisX), applyDirection(o.axisY), apply(o.origin), turn + (mirrored() ? -o.turn : o.turn),
                turnKnown && o.turnKnown};
    }
    bool mirrored() const { return axisX.x * axisY.y - axisX.y * axisY.x < 0.f; }
};

} // namespace engine
