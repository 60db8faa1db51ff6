#pragma once

#include "battle/bullets/VlyBullet.h"

// The base of the game's hero and enemy bullets: after each move a bullet that has left the
// arena (the level's side borders, or above 6 or below -6) goes back to the pool.
class VlyBulletInGame : public VlyBullet {
public:
    static constexpr float kTop = 6.f;
    static constexpr float kBottom = -6.f;

    void UpdateMove() override;
    virtual void ReleaseBullet();
};
