#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ContactListenerCache.h"

#include <cstddef>

class b2Body;
class b2Fixture;

namespace engine {

class Object;
class PhysicsWorld;

// Base of the 2D colliders: a shape that follows its object's transform (position, rotation
// about z, lossy scale). Its body exists while the component is enabled in an active object.
// Contacts go to the object's components that implement ContactListener2D, pointer clicks to
// those that implement PointerClickListener2D. Colliders never move anything. Once its
// destroy is requested (its own, its object's or an ancestor's), the collider leaves the
// world at once: no later step of the frame finds it, and queries miss it.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Either side of a pair being a trigger makes its contacts trigger events.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Centre of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // A fast mover is for shapes that move every step and never need to meet each other
    // (bullets): it gets no Box2D body, so moving it costs nothing in Box2D's broad phase.
    // After each Box2D step it looks up the ordinary colliders it overlaps, under the same
    // rules and with the same events as any pair. Two fast movers never meet. Queries
    // (raycasts, overlaps, clicks) find it as they find any collider.
    bool isFastMover() const { return fastMover_; }
    void setFastMover(bool fast);
    Object& attachedObject() const { return object(); }
    // World-space box around the shape, as the transform stands now.
    Bounds bounds() const;

    void onEnable() final;
    void onDisable() final;

protected:
    Collider2D() = default;
    void onDestroyRequested() final;
    void markShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class FastMovers;

    // The shape in the body frame of a placement.
    virtual ShapeOutline outline(const BodyPlacement& placement) const = 0;

    // What every step reads, together: a step syncs thousands of colliders.
    bool trigger_ = false;
    bool fastMover_ = false;
    bool shapeDirty_ = true;
    bool warnedNotFinite_ = false;
    int layer_ = 0;
    // As last synced: the body's placement, and the frame its fixture was built for (a fast
    // mover keeps these in its entry).
    BodyPlacement placement_{};
    BodyPlacement shapeFrame_{};
    b2Body* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    // Index in the world's list of bodies, or of fast movers.
    std::size_t registryIndex_ = 0;
    Vec2 offset_{};
    ContactListenerCache listeners_;
};

} // namespace engine
