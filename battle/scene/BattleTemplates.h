#pragma once

#include "battle/pickups/PoolObjectManager.h"

#include <string>
#include <vector>

// The battle's object templates (waves, numbers, pickups, effects, the zones' backgrounds).
void RegisterBattleTemplates();

// One entry per effect key, in key order.
std::vector<EffectClass> BattleEffectList();
// One background template per zone: jungle, graveyard, desert, castle.
std::vector<std::string> BattleBackgrounds();
