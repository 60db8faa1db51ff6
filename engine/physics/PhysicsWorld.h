#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderClicks.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FastMovers.h"
#include "engine/physics/LayerCollisionMatrix.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class PhysicsDebugDraw;

// The runtime's 2D collision world (Runtime::current().system<PhysicsWorld>()), over Box2D.
// Game code moves objects through their transforms; bodies only follow. Every collider but
// the fast movers is a dynamic body with no gravity, a fixed rotation and no sleep,
// teleported each step, so that Box2D finds trigger-trigger, trigger-solid and solid-solid
// touches alike; solid contacts are switched off before the solver, so nothing is ever
// pushed. Each physics step (fixedStep): bodies are synced to the transforms, Box2D steps,
// fast movers (Collider2D::setFastMover) look up what they touch, then contacts are
// delivered. Each frame (preUpdate) pointer presses and releases are routed to the colliders
// under them.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep() override;
    void preUpdate() override;
    void update() override { ++queryEpoch_; }
    void lateUpdate() override { ++queryEpoch_; }
    void endOfFrame() override { ++queryEpoch_; }

    // Brings every body up to its transform now.
    void syncTransforms();
    // Queries call this first. It syncs on the first query of each part of the frame: each
    // physics step, the updates (with routines), the late updates, and what follows them. A
    // query sees what was moved before the first query of its part.
    void syncForQuery();

    bool setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const { return layers_.collides(a, b); }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void setQueriesStartInColliders(bool hit) { queriesStartInColliders_ = hit; }

    // Screen pixels to world units for pointer clicks; the camera sets it. Until then a
    // pixel is a hundredth of a unit from the bottom-left corner.
    void setScreenToWorld(std::function<Vec2(Vec2)> convert);
    Vec2 screenToWorld(Vec2 screen) const { return screenToWorld_(screen); }

    // Every collider's shape as last synced, and the normals of touching solid pairs.
    void debugDraw(PhysicsDebugDraw& draw) const;

    std::size_t colliderCount() const { return colliders_.size() + fast_.entries().size(); }
    std::size_t touchingCount() const { return contacts_.touchingCount(); }
    b2World& box2d() { return *world_; }
    // Queries test these beside Box2D's tree.
    const FastMovers& fastMovers() const { return fast_; }

private:
    friend class Collider2D;
    class Callbacks;
    struct SyncStamp {
        std::int64_t epoch = -1;
        std::int64_t step = -1;
        bool inStep = false;
        bool operator==(const SyncStamp&) const = default;
    };

    void attach(Collider2D& collider);
    // With notify, the collider's touching pairs end with exits now.
    void detach(Collider2D& collider, bool notify);
    // A collider whose destroy is pending: its body goes and its pairs end now, the other
    // sides' exits waiting for the next step. It keeps its world until it is detached.
    void retire(Collider2D& collider);
    // Takes the collider out of the lists and its body out of Box2D.
    void removeBody(Collider2D& collider);
    void sync(Collider2D& collider, PlacementReader& reader);
    // Box2D must never see infinity or NaN; such a placement is refused with one warning.
    // `warned` is the collider's own flag, or its fast-mover entry's.
    static bool placementUsable(const Collider2D& collider, const BodyPlacement& placement, bool& warned);
    void buildFixture(Collider2D& collider);
    void refilter(Collider2D& collider);
    SyncStamp stampNow() const;

    LayerCollisionMatrix layers_;
    // Before the world, which calls into it until its last moment.
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    // Colliders with a body, and the fast movers. A collider leaves its list before its body
    // goes, on disable or in its destructor, so the pointers are always live.
    std::vector<Collider2D*> colliders_;
    FastMovers fast_;
    ContactTracker contacts_;
    ColliderClicks clicks_;
    std::function<Vec2(Vec2)> screenToWorld_;
    SyncStamp lastQuerySync_;
    // Moves on when a part of the frame ends; this system's hooks run after each part.
    std::int64_t queryEpoch_ = 0;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
};

} // namespace engine
