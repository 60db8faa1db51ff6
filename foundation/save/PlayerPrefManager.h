#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Relay.h"
#include "engine/core/World.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The save layer: typed accessors for every preference key of the player's progress. Keys
// embed ids and enum value names ("equipment_hero_2_RING"); their texts, misspellings
// included, are the save format. Every write flushes unless noted. Properties read as Name()
// and write as SetName(value). Absent dates read as the tamper-free clock's current time.
// Main thread only.
class PlayerPrefManager final {
public:
    PlayerPrefManager() = delete;

    // Raised by every write of a single profile value, before its flush.
    static inline engine::Relay<USER_DATA_SIMPLE> UpdateData;
    // Raised by every write of a potion count, after its flush.
    static inline engine::Relay<ITEM_TYPE> UpdateDataItem;
    // Raised by every write of a stone count (with the stone id), after its flush.
    static inline engine::Relay<int> UpdateDataStone;
    // The three relays without listeners; every new world (a new runtime) runs it.
    static void ResetRelays();

    static constexpr std::string_view keyVersionInstallGame = "keyVersionInstallGame";
    static constexpr std::string_view keyDayInstallGame = "keyDayInstallGame";
    static constexpr std::string_view keyDayPreviousSession = "keyDayPreviouSession";
    static constexpr std::string_view keyTempPreviousSession = "keyTempDayPreviousSession";
    static constexpr std::string_view keyDayDrawDailyShop = "daily_shop_day_draw";
    static constexpr std::string_view keyFirstTimePlay = "KeyFirstTimePlayGame";
    static constexpr std::string_view keyFirstTimeUpdateGame = "KeyFirstTimeUpdate{0}";
    static constexpr std::string_view keyFirstTimeInitData = "KeyFirstTimeInitData";
    static constexpr std::string_view keyDataUserSimple = "keyDataSimpleUser{0}";
    static constexpr std::string_view keyNumberStone = "stone_{0}";
    static constexpr std::string_view keyUnlockEquipment = "unlock_equipment_{0}";
    static constexpr std::string_view keyLevelHero = "level_hero_{0}";
    static constexpr std::string_view keyLevelEquipment = "level_equipment_{0}";
    static constexpr std::string_view keyLevelSkill = "level_skill_{0}";
    static constexpr std::string_view keyUnlockSkill = "unlock_skill_{0}";
    static constexpr std::string_view key_level = "current_level_{0}";
    static constexpr std::string_view key_difficult = "current_difficult";

    // Pass-throughs to the store. Only SetInt flushes.
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defalutValue);
    static void SetString(const std::string& key, const std::string& value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);

    // Single profile values, "keyDataSimpleUser{0}". Only the profile writes them.
    static int GetDataUserSimple(USER_DATA_SIMPLE kind, int defaultValue);
    static bool GetDataUserSimpleBool(USER_DATA_SIMPLE kind, bool defaultValue);
    static void SetDataUserSimple(USER_DATA_SIMPLE kind, int amount);
    static float GetDataUserSimpleFloat(USER_DATA_SIMPLE kind, float defaultValue);
    static void SetDataUserSimple(USER_DATA_SIMPLE kind, float amount);
    static std::string GetDataUserSimpleString(USER_DATA_SIMPLE kind, const std::string& defaultValue);
    static void SetDataUserSimpleString(USER_DATA_SIMPLE kind, const std::string& value);
    static std::int64_t GetDataUserSimpleLong(USER_DATA_SIMPLE kind, std::int64_t defaultValue);
    static void SetDataUserSimpleLong(USER_DATA_SIMPLE kind, std::int64_t value);

    // Heroes, equipment, skills, skins, stones and potions. Levels count from 1 to their
    // table's maximum (LEVEL_HERO_MAX, LEVEL_EQUIPMENT_MAX, LEVEL_SKILL_MAX); a stored level
    // beyond them (a hand-edited save) reads as the nearest bound.
    static int LevelWithin(int stored, int max) { return std::clamp(stored, 1, max); }
    static int GetLevelHero(int idHero);
    static void SetLevelHero(int idHero, int level);
    static int GetLevelEquipment(int id);
    static void SetLevelEquipment(int id, int level);
    static int GetLevelSkill(int id);
    static void SetLevelSkill(int id, int level);
    static bool IsUnlockEquipment(int id);
    static void UnlockEquipment(int id);
    static bool IsUnlockSkill(int idSkill);
    static void UnlockSkill(int idSkill);
    // -1: the slot is empty.
    static int GetSelectedEquipment(int idHero, EQUIPMENT_TYPE equipType);
    static void SetSelectedEquipment(int idHero, EQUIPMENT_TYPE equipType, int idEquip);
    // Skill ids in slot order; the ids 1 and 2 when the key is absent, nothing when empty.
    static std::optional<std::vector<int>> GetSelectedSkill(int idHero);
    static void SetSelectedSkill(int idHero, std::span<const int> ids);
    static bool IsSelectedSkill(int idHero, int idSkill);
    // Every hero is owned.
    static bool GetStateHero(int idHero);
    static int GetNumberStone(int id);
    static void SetStone(int id, int amount);
    static int GetAmountItem(ITEM_TYPE itemType);
    // Stores `amount` as the new total: the caller passes the total.
    static void AddItem(ITEM_TYPE itemType, int amount);
    // -1: the hero's default skin.
    static int GetSkinHero(int idHero);
    static void SetSkinHero(int idHero, int idSkin);
    static bool IsUnlockSkin(int id);
    static void UnlockSkin(int id);
    static int GetAmountAdsGetSkin(int idSkin);
    // Adds `amount` to the videos watched toward the skin.
    static void AddAmountAdsGetSkin(int idSkin, int amount);

    // Crafts, timed on the tamper-free clock; a craft's key is never removed once written.
    static engine::DateTime GetTimeStartCraft(int idEquipment);
    static void SetTimeStartCraft(int idEquipment, const engine::DateTime& time);
    static bool DidCountDownCraftEquipment(int idEquipment);
    // True once the start plus the wait lies strictly before now.
    static bool CheckEquipCompletedCraft(int idEquipment, float secondWait);
    // Whether any of the equipment records (each with ID and TimeWait, e.g. the database's
    // equipment list, in its order) has a craft started and not yet complete.
    template <typename Equipments>
    static bool HaveEquipmentCraft(const Equipments& equipments) {
        for (const auto& entry : equipments) {
            const auto& equipment = recordOf(entry);
            if (DidCountDownCraftEquipment(equipment.ID) && !CheckEquipCompletedCraft(equipment.ID, equipment.TimeWait)) {
                return true;
            }
        }
        return false;
    }

    // Levels and stars. Levels count 1 to 40 across the zones; 41 once level 40 is won.
    static int GetMaxLevelPlayed(LEVEL_DIFFICULT difficult);
    static void SetMaxLevelPlayed(LEVEL_DIFFICULT difficult, int level);
    // The difficulty last chosen on the level map; NORMAL for a stored number that is none.
    static LEVEL_DIFFICULT CurrentSelectDifficult();
    static void SetCurrentSelectDifficult(LEVEL_DIFFICULT difficult);
    // One entry per star condition, 1 = earned; "0:0:0" when never won.
    static std::optional<std::vector<int>> GetStar(int level, LEVEL_DIFFICULT mode);
    static void SetStar(int level, LEVEL_DIFFICULT mode, std::span<const int> stars);
    static int GetNumberStar(int level, LEVEL_DIFFICULT mode);
    static std::optional<std::vector<int>> GetStarCurrentLevel();
    static void SetStarCurrentLevel(std::span<const int> stars);
    // zone from 0; indexStar: the reward's index in the zone's star-reward list.
    static bool IsGotReward(int zone, LEVEL_DIFFICULT difficult, int indexStar);
    static void SetGotReward(int zone, LEVEL_DIFFICULT difficult, int indexStar, bool isGotReward);

    // Quests. Writers raise the badge relay of EventGlobalManager after their flush.
    static std::optional<std::vector<int>> GetIdDailyQuest();
    static void SetIdDailyQuest(std::span<const int> ids);
    static int GetAmountDailyQuest(TYPE_DAILY_QUEST type);
    // Adds `amount` to the progress.
    static void SetAmountDailyQuest(TYPE_DAILY_QUEST type, int amount);
    // Stores 0, without the badge.
    static void ResetAmountDailyQuest(TYPE_DAILY_QUEST type);
    static bool IsClaimDailyQuest(int id);
    static void SetClaimedDailyQuest(int id, bool isClaimed);
    static bool IsClaimQuestAll();
    static void SetIsClaimQuestAll(bool value);
    static bool ToDayRefreshQuestDaily();
    static void SetToDayRefreshQuestDaily(bool value);
    static int GetAmountQuest(TYPE_QUEST idQuest);
    // Both store `amount` as the new total.
    static void AddAmountQuest(TYPE_QUEST idQuest, int amount);
    static void SetAmountQuest(TYPE_QUEST idQuest, int amount);
    static int GetNumberClaimQuest(TYPE_QUEST idQuest);
    // Adds `amount` to the tiers claimed.
    static void SetNumberClaimQuest(TYPE_QUEST idQuest, int amount);

    // Daily shop, one slot per kind and rarity; -1: no offer.
    static int GetDailyShopData(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity);
    static void SetDailyShopData(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity, int id);
    static bool GetStatePurchared(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity);
    static void SetStatePurchared(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity, bool state);
    // When the daily shop last drew its offers; none before the first draw.
    static std::optional<engine::DateTime> DayDrawDailyShop();
    static void SetDayDrawDailyShop(const engine::DateTime& time);

    // Day, session, free rewards, first run and tips.
    static engine::DateTime DayStartCountFreeCoin();
    static void SetDayStartCountFreeCoin(const engine::DateTime& time);
    static void ResetTimeFreeCoin();
    static engine::DateTime DayStartCountFreeFuel();
    static void SetDayStartCountFreeFuel(const engine::DateTime& time);
    static void ResetTimeFreeFuel();
    static engine::DateTime DayStartCountFreeChest();
    static void SetDayStartCountFreeChest(const engine::DateTime& time);
    static void ResetTimeFreeChest();
    static int TimeWatchFreeCoin();
    static void SetTimeWatchFreeCoin(int value);
    static int TimeWatchFreeFuel();
    static void SetTimeWatchFreeFuel(int value);
    static int TimeOpenFreeChest();
    static void SetTimeOpenFreeChest(int value);
    static bool ToDayClaimReward();
    static void SetToDayClaimReward(bool value);
    static engine::DateTime DaySessionPrevious();
    static void SetDaySessionPrevious(const engine::DateTime& time);
    static engine::DateTime TempDaySessionPrevious();
    static void SetTempDaySessionPrevious(const engine::DateTime& time);
    static bool IsFirstTimePlayGame();
    static void MarkAsNotFirstTime();
    static bool IsFirstTimeInitData();
    static void SetIsFirstTimeInitData(bool value);
    static bool IsFirstTimeUpdate(const std::string& version);
    static void MarkAsNotFirstTimeUpdate(const std::string& version);
    static std::string GetVersionInstallGame();
    static void SetVersionInstallGame(const std::string& id);
    // The device clock's now, without a flush.
    static void SetDayInstallGame();
    static int NewVersion();
    static void SetNewVersion(int value);
    static int IndexTUT();
    static void SetIndexTUT(int value);
    static bool IsShowCombineInstruction();
    static void SetIsShowCombineInstruction(bool value);
    static bool IsShowTipReward();
    static void SetIsShowTipReward(bool value);
    static bool IsShowTipStart();
    static void SetIsShowTipStart(bool value);

private:
    // Lists may hold the records or pointers to them.
    template <typename T>
    static const auto& recordOf(const T& entry) {
        if constexpr (requires { entry->ID; }) {
            return *entry;
        } else {
            return entry;
        }
    }
};

inline const bool kPlayerPrefRelaysJoinWorld = engine::World::addReset(&PlayerPrefManager::ResetRelays);
