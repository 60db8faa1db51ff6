#include "engine/physics/Physics2D.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

// Longest ray Box2D is handed; "infinite" rays stop here.
constexpr float kMaxRayLength = 1e5f;

// How far past its end a ray still counts, so float noise never loses a shape lying exactly
// at the full length.
float raySlack(float length) { return 1e-5f + length * 1e-6f; }

PhysicsWorld& queryWorld() {
    PhysicsWorld& world = Runtime::current().system<PhysicsWorld>();
    world.syncForQuery();
    return world;
}

struct QueryFilter {
    std::uint32_t mask;
    bool hitTriggers;

    Collider2D* accept(b2Fixture& fixture) const {
        Collider2D* c = colliderOf(fixture);
        if ((layerBit(c->object().layer()) & mask) == 0) return nullptr;
        if (fixture.IsSensor() && !hitTriggers) return nullptr;
        return c;
    }
};

QueryFilter filterFor(const PhysicsWorld& world, std::uint32_t mask) { return {mask, world.queriesHitTriggers()}; }

template <typename F>
class AabbQuery final : public b2QueryCallback {
public:
    explicit AabbQuery(F& visit) : visit_(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
        visit_(*fixture);
        return true;
    }

private:
    F& visit_;
};

template <typename F>
void forEachFixtureNear(b2World& world, const b2AABB& box, F visit) {
    AabbQuery<F> query(visit);
    world.QueryAABB(&query, box);
}

struct RayHit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
};

class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(const QueryFilter& filter, bool nearestOnly) : filter_(filter), nearestOnly_(nearestOnly) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = filter_.accept(*fixture);
        if (!c) return -1.f;
        hits.push_back({c, point, normal, fraction});
        return nearestOnly_ ? fraction : 1.f;
    }

    std::vector<RayHit> hits;

private:
    QueryFilter filter_;
    bool nearestOnly_;
};

std::vector<Collider2D*> collidersAt(PhysicsWorld& world, Vec2 point, std::uint32_t mask) {
    QueryFilter filter = filterFor(world, mask);
    b2Vec2 p = toB2(point);
    std::vector<Collider2D*> out;
    forEachFixtureNear(world.box2d(), b2AABB{p, p}, [&](b2Fixture& f) {
        Collider2D* c = filter.accept(f);
        if (c && f.TestPoint(p)) out.push_back(c);
    });
    return out;
}

std::vector<RaycastHit2D> castRay(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask, bool nearestOnly) {
    PhysicsWorld& world = queryWorld();
    std::vector<RaycastHit2D> out;
    Vec2 dir = direction.normalized();
    if (dir == Vec2{}) return out;
    float length = distance >= 0.f ? std::min(distance, kMaxRayLength) : 0.f;
    if (world.queriesStartInColliders()) {
        for (Collider2D* c : collidersAt(world, origin, mask)) out.push_back({c, origin, -dir, 0.f, 0.f});
    }
    float reach = length + raySlack(length);
    RayQuery query(filterFor(world, mask), nearestOnly);
    world.box2d().RayCast(&query, toB2(origin), toB2(origin + dir * reach));
    for (const RayHit& h : query.hits) {
        bool inside = std::any_of(out.begin(), out.end(), [&](const RaycastHit2D& s) { return s.collider == h.collider; });
        if (inside) continue;
        float d = h.fraction * reach;
        out.push_back({h.collider, fromB2(h.point), fromB2(h.normal), d, length > 0.f ? d / length : 0.f});
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->instanceId() < b.collider->instanceId();
    });
    if (nearestOnly && out.size() > 1) out.resize(1);
    return out;
}

std::vector<Collider2D*> overlapShape(const ShapeOutline& outline, Vec2 center, float angle, std::uint32_t mask) {
    PhysicsWorld& world = queryWorld();
    QueryFilter filter = filterFor(world, mask);
    Box2DShape shape(outline);
    b2Transform xf(toB2(center), b2Rot(angle));
    b2AABB box;
    shape.get().ComputeAABB(&box, xf, 0);
    std::vector<Collider2D*> out;
    forEachFixtureNear(world.box2d(), box, [&](b2Fixture& f) {
        Collider2D* c = filter.accept(f);
        if (c && b2TestOverlap(&shape.get(), 0, f.GetShape(), 0, xf, f.GetBody()->GetTransform())) out.push_back(c);
    });
    return out;
}

std::vector<Collider2D*> oldestFirst(std::vector<Collider2D*> colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); });
    return colliders;
}

Collider2D* oldest(const std::vector<Collider2D*>& colliders) {
    auto it = std::min_element(colliders.begin(), colliders.end(),
                               [](const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); });
    return it == colliders.end() ? nullptr : *it;
}

ShapeOutline circleOutline(float radius) { return ShapeOutline::circle(BodyPlacement{}, {}, radius); }
ShapeOutline boxOutline(Vec2 size) { return ShapeOutline::box(BodyPlacement{}, {}, size); }

} // namespace

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    auto hits = castRay(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    return castRay(origin, direction, distance, layerMask, false);
}

Collider2D* Physics2D::overlapPoint(Vec2 point, std::uint32_t layerMask) {
    return oldest(collidersAt(queryWorld(), point, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, std::uint32_t layerMask) {
    return oldestFirst(collidersAt(queryWorld(), point, layerMask));
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    return oldest(overlapShape(circleOutline(radius), center, 0.f, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) {
    return oldestFirst(overlapShape(circleOutline(radius), center, 0.f, layerMask));
}

Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t layerMask) {
    return oldest(overlapShape(boxOutline(size), center, angle * kDeg2Rad, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, float angle, std::uint32_t layerMask) {
    return oldestFirst(overlapShape(boxOutline(size), center, angle * kDeg2Rad, layerMask));
}

void Physics2D::syncTransforms() { Runtime::current().system<PhysicsWorld>().syncTransforms(); }

void Physics2D::setLayerCollision(int layerA, int layerB, bool collide) {
    Runtime::current().system<PhysicsWorld>().setLayerCollision(layerA, layerB, collide);
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) { setLayerCollision(layerA, layerB, !ignore); }

bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) {
    return !Runtime::current().system<PhysicsWorld>().layersCollide(layerA, layerB);
}

bool Physics2D::queriesHitTriggers() { return Runtime::current().system<PhysicsWorld>().queriesHitTriggers(); }

void Physics2D::setQueriesHitTriggers(bool hit) { Runtime::current().system<PhysicsWorld>().setQueriesHitTriggers(hit); }

bool Physics2D::queriesStartInColliders() {
    return Runtime::current().system<PhysicsWorld>().queriesStartInColliders();
}

void Physics2D::setQueriesStartInColliders(bool hit) {
    Runtime::current().system<PhysicsWorld>().setQueriesStartInColliders(hit);
}

} // namespace engine
