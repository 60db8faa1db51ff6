#pragma once

#include "battle/bullets/VlyBullet.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Collider2D;
}

// The base of the game's hero and enemy bullets: after each move a bullet that has left the
// arena (the level's side borders, or above 6 or below -6) goes back to the pool, and each
// kind decides what touching a collider does (its template carries a trigger collider set as
// a fast mover: bullets move every step and never meet each other).
class VlyBulletInGame : public VlyBullet, public engine::ContactListener2D {
public:
    static constexpr float kTop = 6.f;
    static constexpr float kBottom = -6.f;

    void UpdateMove() override;
    virtual void ReleaseBullet();
    void onTriggerEnter2D(engine::Collider2D& other) override = 0;
};
