#pragma once

#include "battle/bullets/VlyLinearLockOnShot.h"
#include "battle/bullets/VlyNwayLockOnShot.h"

class BossBatEnemyController;

// The bat boss's charged shot (skill 3): one bullet per call aimed at the hero, at the skill's
// bullet speed for the current attack. Silent per bullet.
class VlyLinearLockBossShoot final : public VlyLinearLockOnShot {
public:
    BossBatEnemyController* enemyController = nullptr;

    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
    void InitData();
};

// The bat boss's charged spread (skill 4): ways and bullets per way from the skill's record
// for the current attack, centred on the hero.
class VlyNWayLockBossShoot final : public VlyNwayLockOnShot {
public:
    BossBatEnemyController* enemyController = nullptr;

    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
    void InitData();
};

// What both bat-boss shots set at each spawn: the boss, the damage (a share of the boss's,
// fraction dropped), the shot point (the boss's first attack position) and the hero as target.
BossBatEnemyController* InitBossShot(VlyBaseShot& shot, VlyLockOnTarget& aim, engine::Component* owner, float factor);
