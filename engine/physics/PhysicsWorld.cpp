/*
 * Runs Box2D to find touches between colliders whose positions come from their objects'
 * transforms. attach gives a collider either a body, listed in colliders_, or an entry in fast_,
 * and removeBody undoes whichever it was. syncTransforms moves both kinds, at the start of a
 * physics step and again when a query finds its SyncStamp out of date. After Box2D has stepped,
 * its contacts and the fast movers' touches meet in contacts_. The filter reads layers_, so a
 * change there or in an object's layer has to send the bodies concerned back through it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FrameProfiler.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/render/Camera.h"

#include <cstdint>

namespace engine {
namespace {

// Nothing is solved, so the iteration counts only have to be valid.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;

constexpr Color kSolidColor{0.35f, 0.9f, 0.35f, 1.f};
constexpr Color kTriggerColor{0.35f, 0.7f, 1.f, 1.f};
constexpr Color kContactColor{1.f, 0.3f, 0.25f, 1.f};
constexpr float kNormalLength = 0.25f;

// Taps land in the world through the main camera; without one, a pixel is 1/100 of a unit.
Vec2 pixelsToUnits(Vec2 screen) {
    if (Camera* eye = Camera::main()) return eye->screenToWorldPoint(screen).xy();
    // A tap at pixel (250, 100) lands at (2.5, 1).
    return screen / 100.f;
}

} // namespace

class PhysicsWorld::Callbacks final : public b2ContactFilter, public b2ContactListener {
public:
    explicit Callbacks(const LayerCollisionMatrix& layers) : layers_(layers) {}

    // Replaces Box2D's default filter, so category bits and group indexes on a fixture would have
    // no effect. Layers are read live from the objects; the collider's own layer_ just lets sync
    // notice a change.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Object& a = colliderOf(*fixtureA)->object();
        const Object& b = colliderOf(*fixtureB)->object();
        // An object's own colliders never report each other.
        return &a != &b && layers_.collides(a.layer(), b.layer());
    }

    // Game code owns positions: solid contacts are reported, never resolved.
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override { contact->SetEnabled(false); }

private:
    const LayerCollisionMatrix& layers_;
};

PhysicsWorld::PhysicsWorld()
    : callbacks_(std::make_unique<Callbacks>(layers_)),
      world_(std::make_unique<b2World>(b2Vec2(0.f, 0.f))),
      screenToWorld_(pixelsToUnits) {
    // Box2D leaves a pair alone when both its bodies sleep, so a sleeping pair's contact would go
    // stale.
    world_->SetAllowSleeping(false);
    // Bodies are teleported and have no motion to sweep for an impact.
    world_->SetContinuousPhysics(false);
    world_->SetContactFilter(callbacks_.get());
    world_->SetContactListener(callbacks_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders still here lose their bodies with the world.
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->fixture_ = nullptr;
    }
    for (FastMovers::Entry& e : fast_.entries()) e.collider->world_ = nullptr;
}

// Warns once per run of bad placements: the flag holds the warning back until a finite placement
// clears it, so a transform that breaks again later is reported again.
bool PhysicsWorld::placementUsable(const Collider2D& c, const BodyPlacement& p, bool& warned) {
    if (p.finite()) {
        warned = false;
        return true;
    }
    if (!warned) {
        Log::warning("collider on '", c.object().name(), "' has a non-finite transform; its body stays where it was");
        warned = true;
    }
    return false;
}

void PhysicsWorld::attach(Collider2D& c) {
    c.world_ = this;
    BodyPlacement p = BodyPlacement::of(c.transform());
    // There is no earlier placement to stay at yet, so a non-finite one gives way to the default.
    c.placement_ = placementUsable(c, p, c.warnedNotFinite_) ? p : BodyPlacement{};
    c.layer_ = c.object().layer();
    // A fast mover has no body or fixture, so code that uses body_ or fixture_ without a check
    // must be reached through colliders_ alone.
    if (c.fastMover_) {
        c.body_ = nullptr;
        c.fixture_ = nullptr;
        fast_.add(c, c.placement_);
        return;
    }
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toB2(c.placement_.position);
    def.angle = c.placement_.angle;
    def.fixedRotation = true;
    def.gravityScale = 0.f;
    def.allowSleep = false;
    c.body_ = world_->CreateBody(&def);
    c.fixture_ = nullptr;
    buildFixture(c);
    c.registryIndex_ = colliders_.size();
    colliders_.push_back(&c);
}

// Removes by moving the last collider into the gap: taking A out of [A, B, C] leaves [C, B], with
// C's registryIndex_ now 0. This reorders colliders_, so it must not run inside a loop over that
// list. A second call, as when detach follows retire, changes nothing: the slot check sees that
// the index is stale or belongs to another collider by now.
void PhysicsWorld::removeBody(Collider2D& c) {
    std::size_t index = c.registryIndex_;
    if (!fast_.remove(c) && index < colliders_.size() && colliders_[index] == &c) {
        colliders_[index] = colliders_.back();
        colliders_[index]->registryIndex_ = index;
        colliders_.pop_back();
    }
    // Box2D frees the body's fixtures with it, so fixture_ has to be cleared too.
    if (c.body_) world_->DestroyBody(c.body_);
    c.body_ = nullptr;
    c.fixture_ = nullptr;
}

void PhysicsWorld::detach(Collider2D& c, bool notify) {
    removeBody(c);
    c.world_ = nullptr;
    if (notify) contacts_.colliderLeaving(c);
}

void PhysicsWorld::retire(Collider2D& c) {
    removeBody(c);
    contacts_.colliderDying(c);
}

// Needs a body. The old fixture is replaced whole, and CreateFixture copies the shape, so the
// local one may go out of scope here.
void PhysicsWorld::buildFixture(Collider2D& c) {
    if (c.fixture_) c.body_->DestroyFixture(c.fixture_);
    Box2DShape shape(c.outline(c.placement_));
    b2FixtureDef def;
    def.shape = &shape.get();
    def.isSensor = c.trigger_;
    def.density = 0.f;
    def.friction = 0.f;
    // Ties the fixture back to its collider for code that Box2D hands only fixtures.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.fixture_ = c.body_->CreateFixture(&def);
    // Remembers the placement the outline was computed from; sync compares later ones with it to
    // decide on a rebuild.
    c.shapeFrame_ = c.placement_;
    c.shapeDirty_ = false;
}

void PhysicsWorld::sync(Collider2D& c, PlacementReader& reader) {
    BodyPlacement p = reader.of(c.transform());
    if (!placementUsable(c, p, c.warnedNotFinite_)) return;
    // SetTransform also updates the broad phase, work that a collider at rest is spared.
    if (!p.samePose(c.placement_)) c.body_->SetTransform(toB2(p.position), p.angle);
    c.placement_ = p;
    if (c.shapeDirty_ || !p.sameFrame(c.shapeFrame_)) buildFixture(c);
    int layer = c.object().layer();
    if (layer != c.layer_) {
        c.layer_ = layer;
        refilter(c);
    }
}

void PhysicsWorld::refilter(Collider2D& c) {
    c.fixture_->Refilter();
    // Refilter alone leaves new pairs for the end of the next step; a teleport in place makes
    // Box2D look for them at the start of it.
    c.body_->SetTransform(c.body_->GetPosition(), c.body_->GetAngle());
}

void PhysicsWorld::syncTransforms() {
    PlacementReader reader;
    for (Collider2D* c : colliders_) sync(*c, reader);
    for (FastMovers::Entry& e : fast_.entries()) {
        BodyPlacement p = reader.of(e.collider->transform());
        if (placementUsable(*e.collider, p, e.warnedNotFinite)) FastMovers::place(e, p);
    }
}

// Two stamps are equal within one part of the frame. The default stamp's epoch is -1 while
// queryEpoch_ starts at 0, so the first query syncs.
PhysicsWorld::SyncStamp PhysicsWorld::stampNow() const {
    return {queryEpoch_, Time::fixedStepCount(), Time::inFixedStep()};
}

void PhysicsWorld::syncForQuery() {
    SyncStamp now = stampNow();
    if (now == lastQuerySync_) return;
    syncTransforms();
    lastQuerySync_ = now;
}

void PhysicsWorld::fixedStep() {
    FrameProfiler::Scope timed(FramePhase::Contacts);
    // Syncs whatever the stamp says, as objects may have moved since the last query; the new stamp
    // then spares a query with the same stamp a second pass.
    syncTransforms();
    lastQuerySync_ = stampNow();
    // Game code owns every position, so only Box2D's contact finding is wanted: a zero step
    // runs the broad and narrow phases and skips the solver, its islands and their timers.
    world_->Step(0.f, kVelocityIterations, kPositionIterations);
    // From here on Step has returned and the world is unlocked, so bodies may be created and
    // destroyed again, which Box2D forbids during a step. The fast movers' touches must be in
    // before endStep closes the set.
    contacts_.beginStep(*world_, layers_);
    fast_.findTouches(*world_, layers_, contacts_);
    contacts_.endStep();
    ++queryEpoch_;
}

void PhysicsWorld::preUpdate() {
    const auto& events = Input::events();
    if (!events.empty()) clicks_.route(events, screenToWorld_);
    // Click handlers may have moved objects, so the next query has to sync again.
    ++queryEpoch_;
}

// Fast movers need no refiltering, as findTouches is handed the matrix at each step. For bodies
// the change shows at the next step.
bool PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (!layers_.set(a, b, collide)) return false;
    // Box2D filters a pair when it first meets; make it look at every pair again.
    for (Collider2D* c : colliders_) refilter(*c);
    return true;
}

void PhysicsWorld::setScreenToWorld(std::function<Vec2(Vec2)> convert) {
    // Calling an empty std::function throws, so an empty convert brings back the default mapping.
    screenToWorld_ = convert ? std::move(convert) : std::function<Vec2(Vec2)>(pixelsToUnits);
}

void PhysicsWorld::debugDraw(PhysicsDebugDraw& draw) const {
    // Outlines are computed from the collider and not read from Box2D, since fast movers have no
    // fixture there.
    auto drawShape = [&draw](const Collider2D& c, const BodyPlacement& placement) {
        ShapeOutline outline = c.outline(placement);
        Color color = c.trigger_ ? kTriggerColor : kSolidColor;
        if (outline.kind == ShapeOutline::Kind::Circle) {
            draw.drawCircle(outline.worldCenter(placement), outline.radius, color);
        } else {
            draw.drawBox(outline.worldCorners(placement), color);
        }
    };
    for (const Collider2D* c : colliders_) drawShape(*c, c->placement_);
    // syncTransforms updates the entry's placement for a fast mover, not the collider's
    // placement_, which dates from attach.
    for (const FastMovers::Entry& e : fast_.entries()) drawShape(*e.collider, e.placement);
    contacts_.forEachCollision([&draw](const Collider2D&, const Collider2D&, const ContactPoints& contact) {
        for (int i = 0; i < contact.count; ++i) {
            Vec2 p = contact.points[static_cast<std::size_t>(i)];
            draw.drawSegment(p, p + contact.normal * kNormalLength, kContactColor);
        }
    });
}

} // namespace engine
