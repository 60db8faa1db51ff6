/*
 * Answers ray, point, circle and box queries against the current runtime's world and forwards its
 * physics settings. A query first has the world sync, then searches two sets: Box2D's fixtures
 * through the broad phase, and the fast movers entry by entry, since Box2D does not hold them.
 * QueryFilter decides for both sets which colliders count. Rays run through castRay and RayWalk,
 * which keep either the nearest hit or a list sorted afterwards; overlaps gather colliders in no
 * set order and sort or pick by instance id last.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FastMovers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Longest ray Box2D is handed; "infinite" rays stop here.
constexpr float kMaxRayLength = 1e5f;

// How far past its end a ray still counts, so float noise never loses a shape lying exactly
// at the full length.
float raySlack(float length) { return 1e-5f + length * 1e-6f; }

// The sync has to come before bodies, shapes or mover entries are read, so queries fetch their
// world here rather than from the runtime.
PhysicsWorld& queryWorld() {
    PhysicsWorld& world = Runtime::current().system<PhysicsWorld>();
    world.syncForQuery();
    return world;
}

struct QueryFilter {
    std::uint32_t mask;
    bool hitTriggers;

    Collider2D* accept(b2Fixture& fixture) const { return accept(*colliderOf(fixture), fixture.IsSensor()); }
    // The caller passes the trigger flag because its source differs: a fixture has its sensor
    // flag, while a fast mover has no fixture and asks its collider. Null means the query skips
    // the collider.
    Collider2D* accept(Collider2D& c, bool trigger) const {
        // A collider on layer 3 has bit value 8, so mask 5 (layers 0 and 2) drops it. A layer
        // outside 0..31 has no bit and is dropped under every mask, kAllLayers included.
        if ((layerBit(c.object().layer()) & mask) == 0) return nullptr;
        if (trigger && !hitTriggers) return nullptr;
        return &c;
    }
};

QueryFilter filterFor(const PhysicsWorld& world, std::uint32_t mask) { return {mask, world.queriesHitTriggers()}; }

// fraction runs along the slightly lengthened ray that castRay builds, not along the caller's
// distance; castRay converts it before handing a hit out.
struct RayHit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
};

// Walks Box2D's broad phase along the ray, testing each fixture it meets both for holding the
// ray's origin and for the ray itself, so a ray costs one walk of the tree.
class RayWalk final {
public:
    RayWalk(const b2BroadPhase& broadPhase, const QueryFilter& filter, b2Vec2 backwards, bool startInside,
            bool nearestOnly)
        : broadPhase_(broadPhase), filter_(filter), backwards_(backwards), startInside_(startInside),
          nearestOnly_(nearestOnly) {}

    // Called by b2DynamicTree::RayCast; the return value clips the ray (0 ends the walk).
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
        b2Fixture& fixture = *proxy->fixture;
        // Shapes first: most fixtures the walk meets are missed, and the filter reads the
        // collider's object, further away in memory.
        if (startInside_ && fixture.TestPoint(input.p1)) {
            Collider2D* c = filter_.accept(fixture);
            // No surface is crossed at the origin, so the hit gets fraction 0 and a normal
            // pointing back along the ray. A filtered shape returns the current maxFraction, which
            // leaves the ray as long as it was; returning 0 would end the walk and hide everything
            // behind it.
            return c ? record({c, input.p1, backwards_, 0.f}, input) : input.maxFraction;
        }
        b2RayCastOutput out;
        if (!fixture.RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
        Collider2D* c = filter_.accept(fixture);
        if (!c) return input.maxFraction;
        b2Vec2 point = (1.f - out.fraction) * input.p1 + out.fraction * input.p2;
        return record({c, point, out.normal, out.fraction}, input);
    }

    // The same tests for a fast mover, which Box2D's tree does not hold.
    void castAt(const FastMovers::Entry& e, b2RayCastInput input) {
        // input is a copy, so shortening it affects this mover alone. With a nearest hit at 0.4, a
        // mover the ray would enter at 0.6 fails its RayCast below. That is why record's return
        // value can be ignored here.
        if (nearest) input.maxFraction = nearest->fraction;
        const b2Shape& shape = e.shape->get();
        Collider2D& collider = *e.collider;
        if (startInside_ && shape.TestPoint(e.xf, input.p1)) {
            if (Collider2D* c = filter_.accept(collider, collider.isTrigger())) record({c, input.p1, backwards_, 0.f}, input);
            return;
        }
        b2RayCastOutput out;
        if (!shape.RayCast(&out, input, e.xf, 0)) return;
        Collider2D* c = filter_.accept(collider, collider.isTrigger());
        if (!c) return;
        b2Vec2 point = (1.f - out.fraction) * input.p1 + out.fraction * input.p2;
        record({c, point, out.normal, out.fraction}, input);
    }

    // Every hit, or with nearestOnly the nearest in nearest.
    std::vector<RayHit> hits;
    std::optional<RayHit> nearest;

private:
    // Returns the fraction the ray is clipped to. When every hit is wanted the ray keeps its
    // length. For the nearest one it shrinks to the hit: 0.25 leaves a quarter of it to search,
    // and 0, an origin inside a shape, ends the tree walk.
    float record(const RayHit& hit, const b2RayCastInput& input) {
        if (!nearestOnly_) {
            hits.push_back(hit);
            return input.maxFraction;
        }
        // Only nearer hits get here, since the ray is clipped to the nearest so far.
        nearest = hit;
        return hit.fraction;
    }

    const b2BroadPhase& broadPhase_;
    QueryFilter filter_;
    b2Vec2 backwards_;
    bool startInside_;
    bool nearestOnly_;
};

// Expects a world already synced by queryWorld. The box of zero size only picks candidates from
// the broad phase; TestPoint on the real shape decides.
std::vector<Collider2D*> collidersAt(PhysicsWorld& world, Vec2 point, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    if (!isFinite(point)) return out;
    QueryFilter filter = filterFor(world, mask);
    b2Vec2 p = toB2(point);
    forEachFixtureNear(world.box2d(), b2AABB{p, p}, [&](b2Fixture& f) {
        Collider2D* c = filter.accept(f);
        if (c && f.TestPoint(p)) out.push_back(c);
    });
    for (const FastMovers::Entry& e : world.fastMovers().entries()) {
        Collider2D* c = filter.accept(*e.collider, e.collider->isTrigger());
        if (c && e.shape->get().TestPoint(e.xf, p)) out.push_back(c);
    }
    return out;
}

// Calls emit before returning: at most once with nearestOnly, otherwise once per hit from near to
// far. A ray that is refused or meets nothing never calls it, so callers start from an empty
// result.
template <typename Emit>
void castRay(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask, bool nearestOnly, Emit&& emit) {
    PhysicsWorld& world = queryWorld();
    // Normalizing makes distance count in world units: direction (3, 0) with distance 2 reaches 2
    // units, not 6. A direction that normalizes to zero or to something not finite gives no hits.
    Vec2 dir = direction.normalized();
    if (dir == Vec2{} || !isFinite(origin) || !isFinite(dir)) return;
    // The comparison is also false for NaN, so a negative or NaN distance becomes 0. Such a ray
    // still has the slack as its length, which lets it find a shape at its origin.
    float length = distance >= 0.f ? std::min(distance, kMaxRayLength) : 0.f;
    float reach = length + raySlack(length);
    b2RayCastInput input;
    input.p1 = toB2(origin);
    input.p2 = toB2(origin + dir * reach);
    // Far from the origin a short ray can round to a point, which Box2D refuses: it meets nothing.
    if ((input.p2 - input.p1).LengthSquared() <= 0.f) return;
    input.maxFraction = 1.f;
    RayWalk walk(world.box2d().GetContactManager().m_broadPhase, filterFor(world, mask), toB2(-dir),
                 world.queriesStartInColliders(), nearestOnly);
    // The tree goes first, so in nearest mode its hit already clips the ray for the movers, which
    // are tested one by one without a tree.
    world.box2d().GetContactManager().m_broadPhase.RayCast(&walk, input);
    for (const FastMovers::Entry& e : world.fastMovers().entries()) walk.castAt(e, input);
    auto toHit = [&](const RayHit& h) {
        // Distance 10 gives a reach of about 10.00002. A hit at the very end therefore reports a
        // distance and a fraction just over 10 and 1. A zero length reports fraction 0 instead of
        // dividing by it.
        float d = h.fraction * reach;
        return RaycastHit2D{h.collider, fromB2(h.point), fromB2(h.normal), d, length > 0.f ? d / length : 0.f};
    };
    if (nearestOnly) {
        if (walk.nearest) emit(toHit(*walk.nearest));
        return;
    }
    // Hits arrive in tree order, then mover order. Equal fractions are common, as each shape
    // holding the origin has 0, so the instance id settles ties and keeps the order repeatable.
    std::sort(walk.hits.begin(), walk.hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->instanceId() < b.collider->instanceId();
    });
    for (const RayHit& h : walk.hits) emit(toHit(h));
}

// angle is in radians here. The outline is built around its own origin, and xf alone moves and
// turns it into place.
std::vector<Collider2D*> overlapShape(const ShapeOutline& outline, Vec2 center, float angle, std::uint32_t mask) {
    PhysicsWorld& world = queryWorld();
    std::vector<Collider2D*> out;
    if (!isFinite(center) || !std::isfinite(angle)) return out;
    QueryFilter filter = filterFor(world, mask);
    Box2DShape shape(outline);
    b2Transform xf(toB2(center), b2Rot(angle));
    b2AABB box;
    shape.get().ComputeAABB(&box, xf, 0);
    forEachFixtureNear(world.box2d(), box, [&](b2Fixture& f) {
        Collider2D* c = filter.accept(f);
        if (c && b2TestOverlap(&shape.get(), 0, f.GetShape(), 0, xf, f.GetBody()->GetTransform())) out.push_back(c);
    });
    for (const FastMovers::Entry& e : world.fastMovers().entries()) {
        // Movers have no broad phase to thin them out, so comparing boxes first spares most of
        // them the filter and the costlier exact test.
        if (!b2TestOverlap(box, e.box)) continue;
        Collider2D* c = filter.accept(*e.collider, e.collider->isTrigger());
        if (c && b2TestOverlap(&shape.get(), 0, &e.shape->get(), 0, xf, e.xf)) out.push_back(c);
    }
    return out;
}

std::vector<Collider2D*> oldestFirst(std::vector<Collider2D*> colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); });
    return colliders;
}

// One pass is enough for a single result, with no sort. An empty list gives null.
Collider2D* oldest(const std::vector<Collider2D*>& colliders) {
    auto it = std::min_element(colliders.begin(), colliders.end(),
                               [](const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); });
    return it == colliders.end() ? nullptr : *it;
}

// A default placement and no offset keep the shape centred on its origin, as overlapShape expects.
ShapeOutline circleOutline(float radius) { return ShapeOutline::circle(BodyPlacement{}, {}, radius); }
ShapeOutline boxOutline(Vec2 size) { return ShapeOutline::box(BodyPlacement{}, {}, size); }

} // namespace

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    RaycastHit2D nearest;
    castRay(origin, direction, distance, layerMask, true, [&](const RaycastHit2D& hit) { nearest = hit; });
    return nearest;
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    castRay(origin, direction, distance, layerMask, false, [&](const RaycastHit2D& hit) { hits.push_back(hit); });
    return hits;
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

// The public angle is in degrees and is converted here, once, before overlapShape.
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

// filterFor reads this anew for each query, so a change takes effect from the next one.
void Physics2D::setQueriesHitTriggers(bool hit) { Runtime::current().system<PhysicsWorld>().setQueriesHitTriggers(hit); }

bool Physics2D::queriesStartInColliders() {
    return Runtime::current().system<PhysicsWorld>().queriesStartInColliders();
}

// castRay reads this when it builds its RayWalk, so it applies to later rays.
void Physics2D::setQueriesStartInColliders(bool hit) {
    Runtime::current().system<PhysicsWorld>().setQueriesStartInColliders(hit);
}

} // namespace engine
