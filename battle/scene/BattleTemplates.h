#pragma once

#include "battle/pickups/PoolObjectManager.h"

#include <string>
#include <vector>

// The battle's object templates (waves, numbers, pickups, effects, the zones' backgrounds).
void RegisterBattleTemplates();

// The stone pickups, one template per record of the loaded stone table (each record names its
// template); a template already registered is kept.
void RegisterStoneTemplates();

// One entry per effect key, in key order.
std::vector<EffectClass> BattleEffectList();
