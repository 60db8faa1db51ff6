#pragma once

#include "foundation/core/enums/BattleEnums.h"

// Where more stones come from, as the where-to-get popup and the panel beside the stone list
// both offer them; each route plays the button sound.
namespace StoneRoutes {

// The daily shop sells stones once the highest normal level is above 5.
bool CanGoDailyShop();
// The shop on its chest tab.
void OpenChests();
// The level selection, on top.
void CollectNormal();
void DailyShop();
// Back into the lobby with the level selection open on `difficult`, which becomes the chosen
// difficulty while it is open; one not open yet leaves the choice as it was.
void CollectOn(LEVEL_DIFFICULT difficult);

} // namespace StoneRoutes
