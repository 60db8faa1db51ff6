#include "engine/physics/Box2DShape.h"

namespace engine {

Box2DShape::Box2DShape(const ShapeOutline& outline) : isCircle_(outline.kind == ShapeOutline::Kind::Circle) {
    if (isCircle_) {
        circle_.m_p = toB2(outline.center);
        circle_.m_radius = outline.radius;
        return;
    }
    // Filled in directly: b2PolygonShape::Set welds points closer than the linear slop, which
    // would collapse the small boxes of a scale-in.
    polygon_.m_count = 4;
    for (int i = 0; i < 4; ++i) polygon_.m_vertices[i] = toB2(outline.corners[i]);
    for (int i = 0; i < 4; ++i) {
        b2Vec2 edge = polygon_.m_vertices[(i + 1) % 4] - polygon_.m_vertices[i];
        b2Vec2 normal(edge.y, -edge.x);
        normal.Normalize();
        polygon_.m_normals[i] = normal;
    }
    polygon_.m_centroid = toB2(outline.center);
    polygon_.m_radius = 0.f;
}

const b2Shape& Box2DShape::get() const {
    if (isCircle_) return circle_;
    return polygon_;
}

} // namespace engine
