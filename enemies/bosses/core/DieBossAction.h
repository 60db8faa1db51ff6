#pragma once

#include "enemies/fsm/EnemyActions.h"

// A boss's death: the enemy's, after every skill leftover is stopped (a death through a freeze
// never ends the skill's state), then the daily quest of the battle's difficulty.
class DieBossAction final : public DieEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
};
