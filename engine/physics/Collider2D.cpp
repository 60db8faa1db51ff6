#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace engine {

Collider2D::~Collider2D() {
    // Normally onDisable has already taken the body away; this covers teardown without it.
    if (world_) world_->detach(*this, false);
}

void Collider2D::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::setFastMover(bool fast) {
    if (fast == fastMover_) return;
    if (destroyPending()) {
        fastMover_ = fast;
        return;
    }
    PhysicsWorld* world = world_;
    // Moved across without ending its contacts: pairs still touching carry on as stays.
    if (world) world->detach(*this, false);
    fastMover_ = fast;
    if (world) world->attach(*this);
}

void Collider2D::markShapeChanged() {
    shapeDirty_ = true;
    if (world_ && fastMover_) world_->fast_.shapeChanged(*this);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    markShapeChanged();
}

Bounds Collider2D::bounds() const {
    BodyPlacement placement = BodyPlacement::of(transform());
    return outline(placement).worldBounds(placement);
}

void Collider2D::onEnable() {
    if (!destroyPending()) Runtime::current().system<PhysicsWorld>().attach(*this);
}

void Collider2D::onDisable() {
    if (world_) world_->detach(*this, true);
}

void Collider2D::onDestroyRequested() {
    if (world_) world_->retire(*this);
}

} // namespace engine
