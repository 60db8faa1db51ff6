#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

class Collider2D;
class Object;

// A touch between two solid colliders, as seen by one of them. Valid during the call only.
struct Collision2D {
    Collider2D* collider = nullptr;    // the other collider
    Object* object = nullptr;          // the other collider's object
    Collider2D* ownCollider = nullptr; // the receiving object's collider
    // Points from the other collider towards the own one; zero on exit.
    Vec2 normal{};
    std::array<Vec2, 2> points{};
    int pointCount = 0;
};

// Mix-in for components that want contacts of the colliders on their object. A pair where
// either side is a trigger gives trigger events, two solid colliders give collisions. Each
// physics step delivers all exits, then all enters, then all stays; stay starts on the step
// after enter. A collider that is disabled, deactivated or destroyed ends its contacts at
// once, with the exits delivered to both sides during that call.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;

    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(Collision2D& /*collision*/) {}

protected:
    ContactListener2D() = default;
    ContactListener2D(const ContactListener2D&) = default;
    ContactListener2D& operator=(const ContactListener2D&) = default;
};

} // namespace engine
