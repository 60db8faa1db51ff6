/*
 * Clamps a view's centre one axis at a time, shifting it by half the view's size so that the edges
 * meet the limits.
 */
#include "engine/camera/NumericBoundaries.h"

namespace engine {
namespace {

float clampAxis(float centre, float half, bool useMin, float min, bool useMax, float max) {
    // Limits 0 and 10 with a half size of 6 give 5.
    if (useMin && useMax && max - min < 2.f * half) return (min + max) * 0.5f;
    if (useMin && centre - half < min) centre = min + half;
    if (useMax && centre + half > max) centre = max - half;
    return centre;
}

} // namespace

Vec2 NumericBoundaries::clamp(Vec2 centre, float halfWidth, float halfHeight) const {
    return {clampAxis(centre.x, halfWidth, useLeft, left, useRight, right),
            clampAxis(centre.y, halfHeight, useBottom, bottom, useTop, top)};
}

} // namespace engine
