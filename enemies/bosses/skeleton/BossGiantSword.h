#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The skeleton boss's falling sword (the hero's own sword skill hurts enemies; this one hurts
// the hero): placed above its landing point, it falls along its own down axis, lands with a
// sound, a camera shake and a dust cloud, fades and goes back to the pool. Its hit box is
// live only while it falls.
class BossGiantSword final : public engine::Component {
public:
    float speed = 14.f;      // world units per second
    float timeMove = 0.35f;  // seconds of fall
    float timeFade = 0.4f;
    float timeDestroy = 1.2f; // seconds from the fall's start to the pool

    // Puts the sword so far up its own axis above the landing point that its fall ends there.
    void SetStartPos(float x, float y, float z);
    // Arms the hit box with the damage, before the sword falls.
    void Arm(int damage);
    // Starts the fall.
    void Init();
    bool Falling() const { return falling_; }
    // Armed above its landing point, not yet falling.
    bool Hanging() const { return hanging_; }

    void onEnable() override;

private:
    engine::Routine Fall();
    void SetHitBox(bool on);
    bool falling_ = false;
    bool hanging_ = false;
};
