#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class Collider2D;
}

// An enemy's attack hit box: the hero ("Player") entering its trigger takes m_damage once
// per entry.
class EnemyBoxAttack : public engine::Component, public engine::ContactListener2D {
public:
    int m_damage = 0;

    virtual void Init(int damage) { m_damage = damage; }
    virtual void OnColliderPlayer(engine::Collider2D& collider);
    void onTriggerEnter2D(engine::Collider2D& other) override;

    // Damages the IHealth of a "Player" collider's object (or a parent's); a player without
    // one is logged and skipped. True when a hit landed.
    static bool HitPlayer(engine::Collider2D& collider, int damage, engine::Object* attacker);
};
