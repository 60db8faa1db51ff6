/*
 * Holds a box size and builds the body-frame quad from it on request; a new size marks the shape
 * changed.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : size_(size) { setOffset(offset); }

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    markShapeChanged();
}

ShapeOutline BoxCollider2D::outline(const BodyPlacement& placement) const {
    return ShapeOutline::box(placement, offset(), size_);
}

} // namespace engine
