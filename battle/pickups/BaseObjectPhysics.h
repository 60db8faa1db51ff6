#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PointerClickListener2D.h"

namespace engine {
class BoxCollider2D;
}

// Throws an object and lets it fall under its own gravity until its box rests on the "Ground"
// layer. No bounce, no friction: it keeps its horizontal speed until it lands. One with no
// ground below falls out of the arena and is kept there, still, below its bottom: the win's
// fly-in still brings it to the hero, and it never reaches the coordinates where positions
// lose their precision and the drawing of the frame breaks.
class BaseObjectPhysics final : public engine::Component, public engine::PointerClickListener2D {
public:
    // The arena's bottom, below which nothing can land any more.
    static constexpr float kFallLimit = -6.f;

    float gravity = -25.f; // units per second squared; negative pulls down
    engine::Vec2 velocity{};
    engine::Vec2 offset{};  // of the box collider, read at the first throw
    engine::Vec2 boxSize{}; // of the box collider, read at the first throw
    bool isGround = false;
    bool isInit = false;
    engine::BoxCollider2D* coll = nullptr;
    bool DisableBoxAtStart = true; // a pickup cannot be collected in the air
    engine::Vec2 testForce{0.f, 8.f};

    // Replaces the velocity (it does not add) and starts the fall.
    void AddForce(float x, float y);
    void Init();
    // Held still (the fly-in to the hero moves it instead).
    void SetHeld(bool held) { held_ = held; }

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    // A tap on a pickup shakes the camera and throws it again with testForce.
    void onMouseUpAsButton() override;

private:
    bool held_ = false;
};
