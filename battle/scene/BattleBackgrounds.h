#pragma once

#include <string>
#include <vector>

// One background template per zone (jungle, graveyard, desert, castle), in zone order.
std::vector<std::string> BattleBackgrounds();
void RegisterBattleBackgrounds();
