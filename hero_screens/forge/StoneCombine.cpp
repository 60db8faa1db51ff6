/*
 * Merges lower-tier stones into a higher one. Combine drives the rest: it finds the consumed stone
 * through LowerOf, prices the batch, tests gold and then stones, and changes the profile only when
 * every test passes. The log, the menu event and the daily quest follow the saved change, so a
 * refused combine reaches none of them.
 */
#include "hero_screens/forge/StoneCombine.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"

#include <string>

namespace {

UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

} // namespace

RARITY StoneCombine::GetRarityLow(RARITY rarity) {
    switch (rarity) {
    case RARITY::RARE: return RARITY::COMMON;
    case RARITY::SUPER_RARE: return RARITY::RARE;
    case RARITY::EPIC: return RARITY::SUPER_RARE;
    default: return RARITY::COMMON;
    }
}

// For a COMMON stone the lookup asks for COMMON again and can return the very stone passed in, so
// Combine tests the tier as well as null.
const Stone* StoneCombine::LowerOf(const Stone& high) {
    return GameDatabase::Instance().stoneManager.GetStoneByTypeAndRarity(high.Type, GetRarityLow(high.Rarity));
}

// The price grows in step with the count: three EPIC stones at 200 cost 600. COMMON gives 0, which
// Combine never charges because it refuses that tier first.
int StoneCombine::GetPriceCombine(RARITY made, int n) {
    namespace Price = GameConst::PriceCombine;
    switch (made) {
    case RARITY::RARE: return n * Price::PRICE_RARE;
    case RARITY::SUPER_RARE: return n * Price::PRICE_SUPER_RARE;
    case RARITY::EPIC: return n * Price::PRICE_EPIC;
    default: return 0;
    }
}

std::optional<TYPE_DAILY_QUEST> StoneCombine::QuestOf(STONE_TYPE type, RARITY made) {
    using Q = TYPE_DAILY_QUEST;
    const bool epic = made == RARITY::EPIC;
    if (!epic && made != RARITY::SUPER_RARE) return std::nullopt;
    switch (type) {
    case STONE_TYPE::RED: return epic ? Q::CRAFT_EPIC_RED_STONE : Q::CRAFT_SUPER_RARE_RED_STONE;
    case STONE_TYPE::BLUE: return epic ? Q::CRAFT_EPIC_BLUE_STONE : Q::CRAFT_SUPER_RARE_BLUE_STONE;
    case STONE_TYPE::YELLOW: return epic ? Q::CRAFT_EPIC_YELLOW_STONE : Q::CRAFT_SUPER_RARE_YELLOW_STONE;
    case STONE_TYPE::GREEN: return epic ? Q::CRAFT_EPIC_GREEN_STONE : Q::CRAFT_SUPER_RARE_GREEN_STONE;
    case STONE_TYPE::WHITE: return epic ? Q::CRAFT_EPIC_WHITE_STONE : Q::CRAFT_SUPER_RARE_WHITE_STONE;
    case STONE_TYPE::PURPLE: return epic ? Q::CRAFT_EPIC_PURPLE_STONE : Q::CRAFT_SUPER_RARE_PURPLE_STONE;
    default: return std::nullopt;
    }
}

COMBINE_RESULT StoneCombine::Combine(const Stone& high, int n) {
    const Stone* low = LowerOf(high);
    if (high.Rarity == RARITY::COMMON || n < 1 || !low) return COMBINE_RESULT::NOT_COMBINABLE;
    const int price = GetPriceCombine(high.Rarity, n);
    const DataPlayer& player = profile().dataPlayer();
    // Gold is tested first, so a player short of both is told about gold.
    if (player.coin < price) return COMBINE_RESULT::NOT_ENOUGH_GOLD;
    // Making 3 needs 12 of the lower stone; one absent from the profile counts as 0.
    if (player.stones.get(low->ID, 0) < kStonesPerMade * n) return COMBINE_RESULT::NOT_ENOUGH_STONES;
    {
        // The gold, the stones taken and the stones made: a kill between them loses or doubles nothing.
        engine::Prefs::Group saved(engine::Prefs::instance());
        profile().UpdateCoin(-price);
        profile().UpdateStone(high.ID, n);
        profile().UpdateStone(low->ID, -kStonesPerMade * n);
    }
    // The group has closed by here, so listeners of the event run after the whole change and read
    // the new counts.
    GameAnalytics::LogSpentCoin("combine_stone_" + std::to_string(high.ID), price);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnCombineStone.dispatch(high.ID);
    if (const auto quest = QuestOf(high.Type, high.Rarity)) IDailyQuestSink::Current().UpdateQuestDaily(*quest, n);
    return COMBINE_RESULT::DONE;
}
