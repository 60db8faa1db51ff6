#pragma once

#include "engine/core/Routine.h"

class AbsBossController;

// Waits `seconds` of the boss's own time inside a skill routine: the wait holds while the boss
// is frozen, as its state machine does. Await it from a routine hosted on the boss's object.
engine::Routine BossWait(const AbsBossController& boss, float seconds);
