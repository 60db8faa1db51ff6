/*
 * Holds a local radius and builds the body-frame circle from it on request; a new radius marks the
 * shape changed.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : radius_(radius) { setOffset(offset); }

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    markShapeChanged();
}

ShapeOutline CircleCollider2D::outline(const BodyPlacement& placement) const {
    return ShapeOutline::circle(placement, offset(), radius_);
}

} // namespace engine
