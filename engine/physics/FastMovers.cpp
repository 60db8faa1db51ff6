#include "engine/physics/FastMovers.h"

#include "engine/core/Object.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"

#include <utility>

namespace engine {
namespace {

// Box2D's manifold for two shapes, in the order its own contacts would take them (a polygon
// before a circle); the normal comes back pointing from a to b.
bool collide(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb, ContactPoints& out) {
    const bool aCircle = a.GetType() == b2Shape::e_circle;
    const bool bCircle = b.GetType() == b2Shape::e_circle;
    const bool flip = aCircle && !bCircle;
    const b2Shape& first = flip ? b : a;
    const b2Shape& second = flip ? a : b;
    const b2Transform& xFirst = flip ? xb : xa;
    const b2Transform& xSecond = flip ? xa : xb;
    b2Manifold m;
    if (aCircle && bCircle) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&first), xFirst,
                         static_cast<const b2CircleShape*>(&second), xSecond);
    } else if (second.GetType() == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&first), xFirst,
                                  static_cast<const b2CircleShape*>(&second), xSecond);
    } else {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&first), xFirst,
                          static_cast<const b2PolygonShape*>(&second), xSecond);
    }
    if (m.pointCount == 0) return false;
    b2WorldManifold world;
    world.Initialize(&m, xFirst, first.m_radius, xSecond, second.m_radius);
    out.count = m.pointCount;
    for (int i = 0; i < out.count; ++i) out.points[static_cast<std::size_t>(i)] = fromB2(world.points[i]);
    out.normal = flip ? -fromB2(world.normal) : fromB2(world.normal);
    return true;
}

} // namespace

void FastMovers::add(Collider2D& c, const BodyPlacement& placement) {
    c.registryIndex_ = entries_.size();
    Entry& e = entries_.emplace_back();
    e.collider = &c;
    place(e, placement);
}

bool FastMovers::remove(Collider2D& c) {
    std::size_t index = c.registryIndex_;
    if (index >= entries_.size() || entries_[index].collider != &c) return false;
    entries_[index] = std::move(entries_.back());
    entries_[index].collider->registryIndex_ = index;
    entries_.pop_back();
    return true;
}

void FastMovers::place(Entry& e, const BodyPlacement& p) {
    Collider2D& c = *e.collider;
    if (!e.shape || c.shapeDirty_ || !p.sameFrame(c.shapeFrame_)) {
        e.shape = std::make_unique<Box2DShape>(c.outline(p));
        c.shapeFrame_ = p;
        c.shapeDirty_ = false;
    }
    // Most bullets fly without turning: their rotation stays as it was.
    if (!e.placed || p.angle != c.placement_.angle) e.xf.q.Set(p.angle);
    e.xf.p = toB2(p.position);
    e.placed = true;
    c.placement_ = p;
    e.shape->get().ComputeAABB(&e.box, e.xf, 0);
}

void FastMovers::findTouches(b2World& world, const LayerCollisionMatrix& layers, ContactTracker& contacts) const {
    for (const Entry& e : entries_) {
        Collider2D& self = *e.collider;
        const Object& owner = self.object();
        const int layer = owner.layer();
        const b2Shape& shape = e.shape->get();
        auto visit = [&](b2Fixture& fixture) {
            Collider2D& other = *colliderOf(fixture);
            const Object& otherOwner = other.object();
            // An object's own colliders never report each other.
            if (&otherOwner == &owner || !layers.collides(layer, otherOwner.layer())) return;
            const b2Transform& otherXf = fixture.GetBody()->GetTransform();
            if (self.isTrigger() || fixture.IsSensor()) {
                if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, e.xf, otherXf)) contacts.addTouch(self, other, true, {});
                return;
            }
            ContactPoints points;
            if (collide(shape, e.xf, *fixture.GetShape(), otherXf, points)) contacts.addTouch(self, other, false, points);
        };
        forEachFixtureNear(world, e.box, visit);
    }
}

} // namespace engine
