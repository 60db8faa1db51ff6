#pragma once

#include "battle/bullets/VlyLinearShot.h"

class AbsEnemyController;

// A straight stream along the shooter's facing, at half the shooter's damage: m_angle is
// set at each Shoot() from the facing transform's x scale (rightAngle when it is above 0,
// else leftAngle), then the engine's linear routine fires. Ignored while a stream runs.
class VlyLinearFacingEnemyShoot : public VlyLinearShot {
public:
    static constexpr float kDamageFactor = 0.5f;

    AbsEnemyController* enemyController = nullptr;

    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;

protected:
    VlyLinearFacingEnemyShoot(float right, float left) : rightAngle_(right), leftAngle_(left) {}

private:
    float rightAngle_;
    float leftAngle_;
};

// The giant spider spits straight ahead.
class VlyLinearGiantSpiderShoot final : public VlyLinearFacingEnemyShoot {
public:
    VlyLinearGiantSpiderShoot() : VlyLinearFacingEnemyShoot(270.f, 90.f) {}
};

// The giant worm spits 5 degrees below the horizontal on either side.
class VlyLinearGiantWormShoot final : public VlyLinearFacingEnemyShoot {
public:
    VlyLinearGiantWormShoot() : VlyLinearFacingEnemyShoot(265.f, 95.f) {}
};
