#pragma once

#include "engine/core/Routine.h"

class AbsEnemyController;

// Waits `seconds` of the enemy's own time inside an action's routine: the wait holds while the
// enemy is frozen, as its state machine and its tweens do. Await it from a routine hosted on
// the enemy's object.
engine::Routine EnemyWait(const AbsEnemyController& enemy, float seconds);
