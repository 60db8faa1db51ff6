#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"

// The ground of a zone's background: where its surface lies, and the end of every enemy
// bullet ("EnemyBullet") that touches it.
class GroundController final : public engine::Component, public engine::ContactListener2D {
public:
    float f_PositionGround = 0.f; // world y of the surface
    float spriteHeight = 1.f;     // the ground sprite's height before the object's scale

    virtual float GetPositionGround() const { return f_PositionGround; }

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
