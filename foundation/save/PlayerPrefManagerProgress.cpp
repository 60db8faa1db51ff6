/*
 * Reads and writes the player's saved progress: levels, difficulty, stars, rewards, quests and the
 * daily shop. Getters go through PlayerPrefsX and turn a missing key into a default, while setters
 * store and flush at once. Nothing is cached here, so the preference store is the shared state,
 * and a getter finds its setter's value just because both build the same key text. Changing a key
 * or its pattern makes existing saves read as defaults. Setters that raise a badge store first, so
 * a listener that reads back gets the new value.
 */
#include "engine/core/Log.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/SaveStore.h"

#include <numeric>

using namespace SaveStore;

int PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT difficult) {
    return PlayerPrefsX::GetInt(formatText(key_level, difficult), 1);
}

// Overwrites the stored level without comparing the two, so a caller that wants to keep the
// maximum must check GetMaxLevelPlayed first.
void PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT difficult, int level) {
    storeInt(formatText(key_level, difficult), level);
}

LEVEL_DIFFICULT PlayerPrefManager::CurrentSelectDifficult() {
    const std::string key(key_difficult);
    const int stored = PlayerPrefsX::GetInt(key, 0);
    // The stored int can be any number, so the cast may give a value that matches no enumerator;
    // isDefined stops it before a caller can switch or index on it. The bad value stays in the
    // store until SetCurrentSelectDifficult replaces it.
    const auto difficult = static_cast<LEVEL_DIFFICULT>(stored);
    if (isDefined(difficult)) return difficult;
    engine::Log::error("save: \"", key, "\" holds ", stored, ", which is no difficulty; reading NORMAL instead");
    return LEVEL_DIFFICULT::NORMAL;
}

void PlayerPrefManager::SetCurrentSelectDifficult(LEVEL_DIFFICULT difficult) {
    storeInt(std::string(key_difficult), static_cast<int>(difficult));
}

std::optional<std::vector<int>> PlayerPrefManager::GetStar(int level, LEVEL_DIFFICULT mode) {
    return PlayerPrefsX::GetList(formatText("number_star_{0}_{1}", level, mode), "0:0:0");
}

void PlayerPrefManager::SetStar(int level, LEVEL_DIFFICULT mode, std::span<const int> stars) {
    PlayerPrefsX::SetList(formatText("number_star_{0}_{1}", level, mode), stars);
}

// Adds up the entries of the list: a stored "1:1:0" gives 2, and an absent key gives 0 through the
// "0:0:0" default. Stored empty text yields no list, which also counts as 0.
int PlayerPrefManager::GetNumberStar(int level, LEVEL_DIFFICULT mode) {
    const auto stars = GetStar(level, mode);
    return stars ? std::accumulate(stars->begin(), stars->end(), 0) : 0;
}

std::optional<std::vector<int>> PlayerPrefManager::GetStarCurrentLevel() {
    return PlayerPrefsX::GetList("number_star_current_level", "0:0:0");
}

// One slot without a level in its key, so each call replaces the stars of the level before.
void PlayerPrefManager::SetStarCurrentLevel(std::span<const int> stars) {
    PlayerPrefsX::SetList("number_star_current_level", stars);
}

bool PlayerPrefManager::IsGotReward(int zone, LEVEL_DIFFICULT difficult, int indexStar) {
    return PlayerPrefsX::GetBool(formatText("keyGetStarReward_{0}_{1}_{2}", zone, difficult, indexStar));
}

void PlayerPrefManager::SetGotReward(int zone, LEVEL_DIFFICULT difficult, int indexStar, bool isGotReward) {
    storeFlag(formatText("keyGetStarReward_{0}_{1}_{2}", zone, difficult, indexStar), isGotReward);
}

std::optional<std::vector<int>> PlayerPrefManager::GetIdDailyQuest() { return PlayerPrefsX::GetList("daily_quest"); }

void PlayerPrefManager::SetIdDailyQuest(std::span<const int> ids) { PlayerPrefsX::SetList("daily_quest", ids); }

int PlayerPrefManager::GetAmountDailyQuest(TYPE_DAILY_QUEST type) {
    return PlayerPrefsX::GetInt(formatText("daily_quest{0}", type), 0);
}

// Adds to the stored count instead of replacing it: with 3 stored, an amount of 2 leaves 5. Pass
// the increase, not the new total.
void PlayerPrefManager::SetAmountDailyQuest(TYPE_DAILY_QUEST type, int amount) {
    addInt(formatText("daily_quest{0}", type), amount);
    raiseBadge(ID_EVENT_NOTIFY::DAILY_QUEST);
}

// Writes zero directly, because SetAmountDailyQuest can only add. No badge event is dispatched
// here.
void PlayerPrefManager::ResetAmountDailyQuest(TYPE_DAILY_QUEST type) { storeInt(formatText("daily_quest{0}", type), 0); }

bool PlayerPrefManager::IsClaimDailyQuest(int id) { return PlayerPrefsX::GetBool(formatText("daily_quest_claim_{0}", id)); }

void PlayerPrefManager::SetClaimedDailyQuest(int id, bool isClaimed) {
    storeFlag(formatText("daily_quest_claim_{0}", id), isClaimed);
    raiseBadge(ID_EVENT_NOTIFY::DAILY_QUEST);
}

bool PlayerPrefManager::IsClaimQuestAll() { return PlayerPrefsX::GetBool("daily_quest_all_claim"); }

void PlayerPrefManager::SetIsClaimQuestAll(bool value) {
    storeFlag("daily_quest_all_claim", value);
    raiseBadge(ID_EVENT_NOTIFY::DAILY_QUEST);
}

bool PlayerPrefManager::ToDayRefreshQuestDaily() { return PlayerPrefsX::GetBool("today_refesh_quest_daily"); }

void PlayerPrefManager::SetToDayRefreshQuestDaily(bool value) {
    storeFlag("today_refesh_quest_daily", value);
    raiseBadge(ID_EVENT_NOTIFY::DAILY_QUEST);
}

int PlayerPrefManager::GetAmountQuest(TYPE_QUEST idQuest) { return PlayerPrefsX::GetInt(formatText("quest_amount{0}", idQuest), 0); }

void PlayerPrefManager::AddAmountQuest(TYPE_QUEST idQuest, int amount) { SetAmountQuest(idQuest, amount); }

// Replaces the stored amount, unlike SetAmountDailyQuest, so the caller passes the new total.
void PlayerPrefManager::SetAmountQuest(TYPE_QUEST idQuest, int amount) {
    storeInt(formatText("quest_amount{0}", idQuest), amount);
    raiseBadge(ID_EVENT_NOTIFY::QUEST);
}

int PlayerPrefManager::GetNumberClaimQuest(TYPE_QUEST idQuest) {
    return PlayerPrefsX::GetInt(formatText("quest_claim_amount{0}", idQuest), 0);
}

// Adds to the claim count: with 2 stored, an amount of 1 leaves 3.
void PlayerPrefManager::SetNumberClaimQuest(TYPE_QUEST idQuest, int amount) {
    addInt(formatText("quest_claim_amount{0}", idQuest), amount);
    raiseBadge(ID_EVENT_NOTIFY::QUEST);
}

// An absent slot reads as -1, which keeps it apart from a stored id of 0.
int PlayerPrefManager::GetDailyShopData(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity) {
    return PlayerPrefsX::GetInt(formatText("daily_shop_id_shop_{0}_{1}", typeDailyShop, rarity), -1);
}

void PlayerPrefManager::SetDailyShopData(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity, int id) {
    storeInt(formatText("daily_shop_id_shop_{0}_{1}", typeDailyShop, rarity), id);
}

bool PlayerPrefManager::GetStatePurchared(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity) {
    return PlayerPrefsX::GetBool(formatText("daily_shop_purchare_{0}_{1}", typeDailyShop, rarity));
}

// The purchase flag has its own key, and SetDailyShopData does not touch it. A caller that puts a
// new id in the slot must also write false here, or the new entry reads as bought.
void PlayerPrefManager::SetStatePurchared(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity, bool state) {
    storeFlag(formatText("daily_shop_purchare_{0}_{1}", typeDailyShop, rarity), state);
}

std::optional<engine::DateTime> PlayerPrefManager::DayDrawDailyShop() {
    // readDate answers an absent key with the current time, which would look like a draw made just
    // now. The key is checked first so that the caller can tell "never drawn" from a date.
    if (!engine::Prefs::instance().hasKey(std::string(keyDayDrawDailyShop))) return std::nullopt;
    return readDate(std::string(keyDayDrawDailyShop));
}

void PlayerPrefManager::SetDayDrawDailyShop(const engine::DateTime& time) { storeDate(std::string(keyDayDrawDailyShop), time); }
