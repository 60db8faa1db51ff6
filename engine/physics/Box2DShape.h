#pragma once

#include "engine/physics/ColliderGeometry.h"

#include <box2d/box2d.h>

namespace engine {

class Collider2D;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
// Every fixture of the world belongs to a collider, which owns it and outlives it.
inline Collider2D* colliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Calls visit(b2Fixture&) for every fixture whose box overlaps `box`.
template <typename F>
void forEachFixtureNear(b2World& world, const b2AABB& box, F visit) {
    class Query final : public b2QueryCallback {
    public:
        explicit Query(F& v) : visit_(v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit_(*fixture);
            return true;
        }

    private:
        F& visit_;
    };
    Query query(visit);
    world.QueryAABB(&query, box);
}

// Box2D's shape for an outline. Polygons get no skin radius: bodies never resolve contacts,
// so a touch should mean the shapes really meet (a box resting on the ground, no closer).
class Box2DShape final {
public:
    explicit Box2DShape(const ShapeOutline& outline);
    Box2DShape(const Box2DShape&) = delete;
    Box2DShape& operator=(const Box2DShape&) = delete;

    const b2Shape& get() const;

private:
    b2PolygonShape polygon_;
    b2CircleShape circle_;
    bool isCircle_;
};

} // namespace engine
