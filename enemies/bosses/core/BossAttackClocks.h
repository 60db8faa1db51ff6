#pragma once

#include "enemies/core/AbsAttackEnemyController.h"

// The boss attack clocks: when the period has run out, the hero lives and no attack is under
// way or ignored, the attack flag is raised and the boss chooses its skill. A clock on an
// enemy that is no boss never fires.
class AbsBossAttackClock : public AbsAttackEnemyController {
public:
    void UpdateFrame() override;
};

class AttackBossBatController final : public AbsBossAttackClock {};
class AttackBossSkeletonController final : public AbsBossAttackClock {};
