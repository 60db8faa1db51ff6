#pragma once

#include "battle/pickups/PoolObjectManager.h"

#include <string>
#include <vector>

// The battle's object templates (waves, numbers, pickups, effects, the zones' backgrounds).
void RegisterBattleTemplates();

// One entry per effect key, in key order.
std::vector<EffectClass> BattleEffectList();
