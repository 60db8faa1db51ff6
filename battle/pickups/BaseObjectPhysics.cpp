/*
 * Moves a thrown object under gravity with its own velocity and a downward ray, until it meets the
 * ground. AddForce launches it, and nothing moves before that or an explicit Init. Landing stops
 * the motion until the next AddForce.
 */
#include "battle/pickups/BaseObjectPhysics.h"

#include "engine/camera/CameraShake.h"
#include "engine/core/Find.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

void BaseObjectPhysics::awake() { coll = getComponent<engine::BoxCollider2D>(); }

void BaseObjectPhysics::onEnable() {
    held_ = false;
    // The box stays off during the flight and is switched back on at landing.
    if (DisableBoxAtStart && coll) coll->setEnabled(false);
}

void BaseObjectPhysics::Init() {
    isInit = true;
    if (coll) {
        offset = coll->offset();
        boxSize = coll->size();
    }
}

void BaseObjectPhysics::AddForce(float x, float y) {
    // The box's offset and size are read once, at the first launch, and the ground ray relies on
    // them.
    if (!isInit) Init();
    isGround = false;
    // Replaces the current velocity, so repeated calls do not add up.
    velocity = {x, y};
}

void BaseObjectPhysics::fixedUpdate() {
    if (!isInit || isGround || held_) return;
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform& t = transform();
    engine::Vec3 position = t.position();
    // Stops an object that has dropped past the limit from falling for ever; one moving upwards
    // still continues.
    if (position.y < kFallLimit && velocity.y <= 0.f) return;
    // Ground is sought only when not rising, so a launch from the ground is not cancelled at its
    // first step.
    if (velocity.y <= 0.f) {
        const engine::Vec2 origin{position.x + offset.x, position.y + offset.y};
        const auto hit = engine::Physics2D::raycast(origin, {0.f, -1.f}, boxSize.y * 0.5f,
                                                    engine::Layers::mask({"Ground"}));
        if (hit) {
            velocity.y = 0.f;
            isGround = true;
            position = {position.x - offset.x, hit.point.y + boxSize.y * 0.5f - offset.y, position.z};
            t.setPosition(position);
            if (DisableBoxAtStart && coll) coll->setEnabled(true);
        } else {
            isGround = false;
        }
    }
    velocity.y += gravity * dt;
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    t.setPosition(position);
}

void BaseObjectPhysics::onMouseUpAsButton() {
    if (auto* shake = engine::findFirstObjectOfType<engine::CameraShake>()) {
        shake->shake(1.f, {1.5f, 1.5f}, 10, 0.1f, -1.f, {}, 0.1f);
    }
    AddForce(testForce.x, testForce.y);
}
