#pragma once

#include "battle/bullets/VlyBulletInGame.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Object;
}
class AbsHeroController;

// The shooting hero's arrow. Entering an "Enemy" collider it deals its damage (critical, x1.5,
// with the battle hero's Critical chance), counts a combo hit and goes back to the pool: at
// once, or, with a release delay, after flying on and hitting for that long from its first hit.
class VlyBulletHero : public VlyBulletInGame {
public:
    // One hit's damage and whether it was critical.
    struct Hit {
        int damage = 0;
        bool critical = false;
    };

    // Where a ground burst appears (the bursting arrow); the arrow itself when unset.
    engine::Ref<engine::Object> m_TranExplosion;
    // Seconds of game time the arrow pierces after its first hit; 0 releases it at that hit.
    float m_timeDelayRelease = 0.f;
    bool isFirstTimeCollider = false;
    // The battle's hero, whatever fired the arrow: its Critical decides critical hits.
    engine::Ref<AbsHeroController> hero;
    // The last critical roll.
    float temp = 0.f;

    // The hit of an arrow of `damage` for a roll in [0, 1] against the critical chance: the
    // integer part of damage x 1.5 when roll < critical, of damage otherwise.
    static Hit RollHit(float damage, float roll, float critical);

    void Init(engine::Component* owner) override;
    void onDisable() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    // Back to the pool at once, or the first time only, the delayed release.
    void Release();

protected:
    // The arrow's hit on a touched "Enemy" object: the roll, the damage, the combo count.
    // False when the object has no damage contract.
    bool HitEnemy(engine::Object& enemy);

private:
    engine::Routine DelayDestroy();
};

// Bursts into `effect` (and its sound) on touching the ground, and flies on.
class VlyBulletSkill2Hero final : public VlyBulletHero {
public:
    std::string effect; // object template; empty: no burst

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

// Passes through every enemy in its way, damaging and freezing each one it enters; never
// released by a hit, only by leaving the arena.
class VlyBulletSkill4Hero final : public VlyBulletHero {
public:
    std::string effect; // object template shown on each frozen enemy; empty: none

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

// Shot upward: each arrow that leaves through the top of the arena sends one bird sweeping
// across it, the birds starting from alternate sides.
class VlyBulletSkill7Hero final : public VlyBulletHero {
public:
    std::string bird; // BirdAttackDash template; empty: no bird

    // Flips the side the next bird starts from and returns it: -1 from the right (moving
    // left), 1 from the left. The first bird of a game enters from the right; the alternation
    // carries over from one battle to the next.
    static int NextDirection();

    void UpdateMove() override;
};
