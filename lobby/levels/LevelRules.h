#pragma once

#include "foundation/core/enums/BattleEnums.h"

#include <array>

struct StarReward;

// The level map's rules over the player's progress. "highest" is the highest unlocked level of a
// difficulty, 1 to 40 (41 once level 40 is won); zones count from 0, levels in a zone from 1.
namespace LevelRules {

inline constexpr int kLevelsInZone = 10;
// The star counts the zone's three chests show.
inline constexpr std::array<int, 3> starRewardAmount = {10, 20, 30};
inline constexpr int kEndlessFuel = 20;

// The zone the map opens on: that of the highest unlocked level.
int OpeningZone(int highest);
// Unlocked buttons of the zone, from its first.
int UnlockedCount(int highest, int zone);
// The button (0 to 9) marking the highest unlocked level, or -1 when the zone holds none.
int MarkerButton(int highest, int zone);
// How many of the zone's first levels the star chests count.
int StarCountedLevels(int highest, int zone);
// Level number 1 to 40 across the zones.
inline int LevelNumber(int zone, int levelInZone) { return kLevelsInZone * zone + levelInZone; }

// The stars a chest needs: the record's, as the claim checks them; the shown constants only
// where a record lacks that chest.
int StarsNeeded(const StarReward* record, int chest);

struct StarChestLook {
    bool ready = false;   // "Ready" rather than "Normal"
    bool claimed = false; // the claimed mark
};
StarChestLook ChestLook(int stars, int needed, bool claimed);

// Energy to play a level: the zone's and the difficulty's share, less the skin's discount
// (a fraction, the saved part cut toward zero).
int LevelFuel(int zone, LEVEL_DIFFICULT difficult, float discount);
int EndlessFuel(float discount);

// The worn skin's energy discount for the current hero; 0 without a profile or skin.
float CurrentFuelDiscount();

} // namespace LevelRules
