/*
 * Turns the highest unlocked level into zones, button counts and star totals, and works out energy
 * prices. All but CurrentFuelDiscount compute from their arguments and constants; that one reads
 * the profile, and its result is meant for the two price functions.
 */
#include "lobby/levels/LevelRules.h"

#include "foundation/core/enums/GameConst.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/save/WornSkin.h"

namespace LevelRules {

// Subtracting 1 keeps a zone's tenth level in its own zone: 10 gives zone 0, 11 gives zone 1. Past
// the table's end the last zone is used.
int OpeningZone(int highest) { return highest < GameConst::MAX_ZONE * kLevelsInZone ? (highest - 1) / kLevelsInZone : GameConst::MAX_ZONE - 1; }

// With highest 13, zone 0 has all 10 open, zone 1 has 12 % 10 + 1 = 3, and zone 2 has none.
int UnlockedCount(int highest, int zone) {
    if (highest < 0) return 0;
    if (highest >= kLevelsInZone * zone + kLevelsInZone) return kLevelsInZone;
    if ((highest - 1) / kLevelsInZone == zone) return (highest - 1) % kLevelsInZone + 1;
    return 0;
}

int MarkerButton(int highest, int zone) {
    if ((highest - 1) / kLevelsInZone != zone) return -1;
    // A remainder of 0 means the tenth button: 20 gives 9 in zone 1, while 13 gives 2.
    const int last = highest % kLevelsInZone;
    return last == 0 ? kLevelsInZone - 1 : last - 1;
}

int StarCountedLevels(int highest, int zone) {
    const int full = highest / kLevelsInZone;
    if (zone < full) return kLevelsInZone;
    if (zone == full) return highest - kLevelsInZone * full;
    return 1;
}

int StarsNeeded(const StarReward* record, int chest) {
    if (record && chest >= 0 && chest < static_cast<int>(record->Star.size())) return record->Star[chest];
    // The fallback has three entries, so chest must be 0 to 2 here.
    return starRewardAmount[static_cast<std::size_t>(chest)];
}

StarChestLook ChestLook(int stars, int needed, bool claimed) {
    // Too few stars gives the plain look, whatever claimed says.
    if (stars < needed) return {};
    return {.ready = !claimed, .claimed = claimed};
}

int LevelFuel(int zone, LEVEL_DIFFICULT difficult, float discount) {
    const int sum = GameConst::FUEL::FUEL_MINUS[static_cast<std::size_t>(zone)] +
                    GameConst::FUEL::FUEL_BETWEEN_2_MODE[static_cast<std::size_t>(difficult)];
    // The cast drops the fraction of the saving, so the price rounds in the game's favour: a sum
    // of 10 at 0.25 saves 2 and costs 8.
    return sum - static_cast<int>(discount * static_cast<float>(sum));
}

int EndlessFuel(float discount) { return kEndlessFuel - static_cast<int>(discount * static_cast<float>(kEndlessFuel)); }

float CurrentFuelDiscount() {
    const DataController* data = DataController::Instance();
    if (!data) return 0.f;
    const DataPlayer& player = data->UserProfile().dataPlayer();
    const Skin* skin = WornSkin(player.idHeroCurrent, player.skinHero.get(player.idHeroCurrent, -1));
    return skin ? skin->RewardEnegry : 0.f;
}

} // namespace LevelRules
