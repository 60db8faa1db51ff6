#pragma once

#include "battle/bullets/VlyBulletInGame.h"

// An enemy's bullet: the first hero ("Player") collider it touches takes its damage (the
// fraction dropped) through the hero's IHealth, and the bullet goes back to the pool. A
// "Player" without IHealth is logged and skipped; the bullet still ends there.
class VlyBulletEnemy : public VlyBulletInGame {
public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
