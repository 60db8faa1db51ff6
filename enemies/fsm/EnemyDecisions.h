/*
 * Tests that read the enemy's flags, position and health and set none of them, so asking one does
 * not change another's answer.
 */
#pragma once

#include "enemies/fsm/AbsEnemyFsm.h"

class IdleEnemyDecision : public AbsEnemyDecision {
public:
    bool Decide(StateControllerFsm& controller) override;
};

// Starts a chase only beyond RangeMove + OffsetMove (the chase itself stops nearer).
class MovingEnemyDecision : public AbsEnemyDecision {
public:
    bool Decide(StateControllerFsm& controller) override;
    // A kind can override this to measure differently; Decide calls it only once enemyController
    // is known to exist.
    virtual bool CheckDistanceMove();
};

class AttackEnemyDecision : public AbsEnemyDecision {
public:
    bool Decide(StateControllerFsm& controller) override;
};

class TakeDamagedEnemyDecision : public AbsEnemyDecision {
public:
    bool Decide(StateControllerFsm& controller) override;
};

class DieEnemyDecision : public AbsEnemyDecision {
public:
    bool Decide(StateControllerFsm& controller) override;
};
