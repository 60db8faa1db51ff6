#pragma once

#include "battle/bullets/VlySpreadNwayLockOnShot.h"

// The engine's spread shot aimed at the hero, with the shooter's damage and shoot point.
class VlySpreadNwayEnemyShoot final : public VlySpreadNwayLockOnShot {
public:
    void Init(engine::Component* owner, int shotIndex) override;
};
