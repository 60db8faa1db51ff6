#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"
#include "foundation/core/enums/BattleEnums.h"

namespace engine {
class Collider2D;
}
class AbsHeroController;

// A close-combat hit box of the hero: an enemy entering it takes the hero's damage (with the
// attack potion) times the attack's factor, half as much again on a critical roll.
class ColliderTemp : public engine::Component, public engine::ContactListener2D {
public:
    AbsHeroController* heroController = nullptr;
    TypeAttackHero typeAttackHero = TypeAttackHero::ATTACK_NORMAL_1;
    float damage = 0.f;
    float damageConfig = 1.f; // the attack's factor
    float force = 1.f;        // knock-back handed to the target
    float temp = 0.f;         // the last critical roll

    // The factor and force of each attack kind.
    static float DamageConfigOf(TypeAttackHero type);
    static float ForceOf(TypeAttackHero type);
    // trunc(factor x base), times 1.5 first when critical.
    static int Amount(float factor, float base, bool critical);

    virtual void InitFirst(AbsHeroController& owner);
    virtual void OnColliderEnemy(engine::Collider2D& collision);
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
