/*
 * Flies a pickup to the hero on request and collects it at the first contact with the player. The
 * flight moves the transform directly, so the item's own physics is held from MoveToPlayer until
 * the flight is dropped or the item disabled.
 */
#include "battle/pickups/BaseItemIngame.h"

#include "battle/pickups/BaseObjectPhysics.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

void BaseItemIngame::onEnable() {
    isActive = true;
    isMove = false;
    target.reset();
}

void BaseItemIngame::onDisable() {
    isMove = false;
    if (auto* physics = getComponent<BaseObjectPhysics>()) physics->SetHeld(false);
}

void BaseItemIngame::MoveToPlayer(engine::Transform& hero) {
    target = &hero.object();
    isMove = true;
    timeMove = kFlyTime;
    if (!col) {
        col = getComponent<engine::Collider2D>();
        if (col) col->setEnabled(true);
    }
    // Gravity would pull against the fly-in.
    if (auto* physics = getComponent<BaseObjectPhysics>()) physics->SetHeld(true);
}

void BaseItemIngame::fixedUpdate() {
    if (!isMove) return;
    // The hero's object may be gone in mid-flight; the item then stops and falls under its own
    // physics again.
    if (!target) {
        isMove = false;
        if (auto* physics = getComponent<BaseObjectPhysics>()) physics->SetHeld(false);
        return;
    }
    timeMove -= engine::Time::fixedDeltaTime();
    // The share of the remaining gap closed this step grows with flight time: 0.25 s in it is a
    // quarter, and from 1 s on the item sits on the goal.
    const float factor = std::clamp(1.f - timeMove, 0.f, 1.f);
    const engine::Vec3 from = transform().position();
    const engine::Vec3 goal = target->transform().position() + engine::Vec3{0.f, 1.f, 0.f};
    transform().setPosition(from + (goal - from) * factor);
}

void BaseItemIngame::onTriggerEnter2D(engine::Collider2D& other) { OnContact(other); }
void BaseItemIngame::onTriggerStay2D(engine::Collider2D& other) { OnContact(other); }

void BaseItemIngame::OnContact(engine::Collider2D& other) {
    if (!isActive || !other.object().compareTag("Player")) return;
    // Cleared before Collect, so further contacts in this activation are ignored.
    isActive = false;
    Collect();
}
