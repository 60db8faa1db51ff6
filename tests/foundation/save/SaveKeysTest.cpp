/*
 * Checks the save format key by key: the exact text of each listed key, what a fresh store reads
 * for it, and what comes back after a write. keyTable() pairs a key with deferred read and write
 * calls on PlayerPrefManager, and the text() overloads turn the results into strings so that rows
 * of different types fit one struct. The main test walks the rows over a single store in the order
 * read, look for the key, write, read again. Two smaller tests cover the install day, which comes
 * from the device clock, and the key constants with their {0} placeholders.
 */
#include "foundation/core/enums/EnumNames.h"
#include "foundation/save/DateTimeText.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using PP = PlayerPrefManager;

// The overloads let a row compare an int, flag, date or list as plain text. Pass strings as
// std::string: a bare const char* would convert to bool and pick the overload below, giving "true"
// instead of the text.
std::string text(int v) { return std::to_string(v); }
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(LEVEL_DIFFICULT v) { return toString(v); }
// The quotes make an empty string visible in the table: it reads as "" with its two quote marks
// rather than as nothing.
std::string text(const std::string& v) { return "\"" + v + "\""; }
std::string text(const engine::DateTime& v) { return DateTimeText::format(v); }
// Keeps a missing list apart from an empty one: nullopt gives "null", an empty vector gives "[]",
// and {4, 5, 6} gives "[4,5,6]". The comma goes in front of each element but the first.
std::string text(const std::optional<std::vector<int>>& list) {
    if (!list) return "null";
    std::string out = "[";
    for (std::size_t i = 0; i < list->size(); ++i) out += (i ? "," : "") + std::to_string((*list)[i]);
    return out + "]";
}

// Differs from the fixture's now (6 May 2024), so a date that was read back from the store cannot
// be mistaken for the fallback to the current time.
const engine::DateTime kWritten = engine::DateTime::fromCivil(2023, 12, 24, 18, 0, 0, engine::DateTimeKind::Local);
// Shares no element with the list defaults in the table, [1,2] and [0,0,0], so a read that fell
// back to a default after the write would fail.
const std::vector<int> kList{4, 5, 6};

// One row per save key: its text for sample ids and enum values (hero 2, equipment 7, skill 3,
// stone 4, skin 5, daily quest 9, level 12, zone 1, version "1.2.0"), what a fresh store reads,
// and what the key reads after a sample write. "now" stands for the tamper-free clock's time.
struct KeyRow {
    // Looked up in the store letter for letter, so the row also fails when PlayerPrefManager
    // writes under a slightly different name.
    std::string key;
    std::string fresh;
    // Called twice by the test, before and after write, so it must not depend on what the row
    // expects.
    std::function<std::string()> read;
    std::function<void()> write;
    std::string written;
};

// Nothing here touches the store: the reads and writes are wrapped in functions and run when the
// test calls them. A new table is built on each call, which lets the test edit its rows.
std::vector<KeyRow> keyTable() {
    std::vector<KeyRow> rows;
    // The profile's single values, with the defaults the profile passes.
    const std::pair<USER_DATA_SIMPLE, int> simple[] = {
        {USER_DATA_SIMPLE::COIN, 0},
        {USER_DATA_SIMPLE::GEM, 0},
        {USER_DATA_SIMPLE::FUEL, 150},
        {USER_DATA_SIMPLE::ID_HERO_CURRENT, 0},
        {USER_DATA_SIMPLE::LAST_DAY_REWARD_INDEX, 0},
        {USER_DATA_SIMPLE::KEY, 0},
        {USER_DATA_SIMPLE::NUMBER_ROUND_LOGIN, 0},
        {USER_DATA_SIMPLE::MAX_FUEL, 150},
    };
    // The lambdas capture kind and def by value because the rows outlive this loop.
    for (const auto& [kind, def] : simple) {
        // For COIN the key becomes "keyDataSimpleUserCOIN". The sample 77 equals neither default
        // in use, 0 or 150, so the second read shows that the write arrived.
        rows.push_back({"keyDataSimpleUser" + toString(kind), text(def),
                        [kind, def] { return text(PP::GetDataUserSimple(kind, def)); },
                        [kind] { PP::SetDataUserSimple(kind, 77); }, "77"});
    }
    // Kept out of the loop above because it is written as the int 1 but read through the bool
    // getter, so the row also checks that 1 reads as true.
    rows.push_back({"keyDataSimpleUserIS_UNLIMITED_ENERGY", "false",
                    [] { return text(PP::GetDataUserSimpleBool(USER_DATA_SIMPLE::IS_UNLIMITED_ENERGY, false)); },
                    [] { PP::SetDataUserSimple(USER_DATA_SIMPLE::IS_UNLIMITED_ENERGY, 1); }, "true"});
    // AddItem adds to what is stored, so "3" is right only while the amount starts at 0. The same
    // holds for the AddAmountAdsGetSkin and AddAmountQuest rows below.
    for (ITEM_TYPE item : {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE}) {
        rows.push_back({"item_amount" + toString(item), "0", [item] { return text(PP::GetAmountItem(item)); },
                        [item] { PP::AddItem(item, 3); }, "3"});
    }

    // Spellings such as keyDayPreviouSession are the stored ones and have to stay as they are:
    // changing one here or in PlayerPrefManager makes its row fail. Keys with several parts use
    // different sample values, as in keyGetStarReward_1_EPIC_2, where zone 1 and index 2 would
    // show up if swapped.
    const std::vector<KeyRow> fixed = {
        {"level_hero_2", "1", [] { return text(PP::GetLevelHero(2)); }, [] { PP::SetLevelHero(2, 9); }, "9"},
        {"level_equipment_7", "1", [] { return text(PP::GetLevelEquipment(7)); }, [] { PP::SetLevelEquipment(7, 9); },
         "9"},
        {"level_skill_3", "1", [] { return text(PP::GetLevelSkill(3)); }, [] { PP::SetLevelSkill(3, 9); }, "9"},
        {"unlock_equipment_7", "false", [] { return text(PP::IsUnlockEquipment(7)); }, [] { PP::UnlockEquipment(7); },
         "true"},
        {"unlock_skill_3", "false", [] { return text(PP::IsUnlockSkill(3)); }, [] { PP::UnlockSkill(3); }, "true"},
        {"equipment_hero_2_RING", "-1", [] { return text(PP::GetSelectedEquipment(2, EQUIPMENT_TYPE::RING)); },
         [] { PP::SetSelectedEquipment(2, EQUIPMENT_TYPE::RING, 7); }, "7"},
        {"skill_hero_2", "[1,2]", [] { return text(PP::GetSelectedSkill(2)); },
         [] { PP::SetSelectedSkill(2, kList); }, "[4,5,6]"},
        {"stone_4", "0", [] { return text(PP::GetNumberStone(4)); }, [] { PP::SetStone(4, 12); }, "12"},
        {"skin_current_2", "-1", [] { return text(PP::GetSkinHero(2)); }, [] { PP::SetSkinHero(2, 5); }, "5"},
        {"keyUnlockSkin_5", "false", [] { return text(PP::IsUnlockSkin(5)); }, [] { PP::UnlockSkin(5); }, "true"},
        {"keyAmountAdsGetSkin_5", "0", [] { return text(PP::GetAmountAdsGetSkin(5)); },
         [] { PP::AddAmountAdsGetSkin(5, 2); }, "2"},
        {"time_start_craft_equip_7", "now", [] { return text(PP::GetTimeStartCraft(7)); },
         [] { PP::SetTimeStartCraft(7, kWritten); }, text(kWritten)},
        {"current_level_HELL", "1", [] { return text(PP::GetMaxLevelPlayed(LEVEL_DIFFICULT::HELL)); },
         [] { PP::SetMaxLevelPlayed(LEVEL_DIFFICULT::HELL, 14); }, "14"},
        {"current_difficult", "NORMAL", [] { return text(PP::CurrentSelectDifficult()); },
         [] { PP::SetCurrentSelectDifficult(LEVEL_DIFFICULT::EPIC); }, "EPIC"},
        {"number_star_12_HARD", "[0,0,0]", [] { return text(PP::GetStar(12, LEVEL_DIFFICULT::HARD)); },
         [] { PP::SetStar(12, LEVEL_DIFFICULT::HARD, kList); }, "[4,5,6]"},
        {"number_star_current_level", "[0,0,0]", [] { return text(PP::GetStarCurrentLevel()); },
         [] { PP::SetStarCurrentLevel(kList); }, "[4,5,6]"},
        {"keyGetStarReward_1_EPIC_2", "false", [] { return text(PP::IsGotReward(1, LEVEL_DIFFICULT::EPIC, 2)); },
         [] { PP::SetGotReward(1, LEVEL_DIFFICULT::EPIC, 2, true); }, "true"},
        {"daily_quest", "null", [] { return text(PP::GetIdDailyQuest()); }, [] { PP::SetIdDailyQuest(kList); },
         "[4,5,6]"},
        {"daily_questDEAL_DAMAGE", "0", [] { return text(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE)); },
         [] { PP::SetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE, 40); }, "40"},
        {"daily_quest_claim_9", "false", [] { return text(PP::IsClaimDailyQuest(9)); },
         [] { PP::SetClaimedDailyQuest(9, true); }, "true"},
        {"daily_quest_all_claim", "false", [] { return text(PP::IsClaimQuestAll()); },
         [] { PP::SetIsClaimQuestAll(true); }, "true"},
        {"today_refesh_quest_daily", "false", [] { return text(PP::ToDayRefreshQuestDaily()); },
         [] { PP::SetToDayRefreshQuestDaily(true); }, "true"},
        {"quest_amountKILL_ENEMY", "0", [] { return text(PP::GetAmountQuest(TYPE_QUEST::KILL_ENEMY)); },
         [] { PP::AddAmountQuest(TYPE_QUEST::KILL_ENEMY, 8); }, "8"},
        {"quest_claim_amountCOLLECT_STAR", "0", [] { return text(PP::GetNumberClaimQuest(TYPE_QUEST::COLLECT_STAR)); },
         [] { PP::SetNumberClaimQuest(TYPE_QUEST::COLLECT_STAR, 1); }, "1"},
        {"daily_shop_id_shop_EQUIPMENT_SUPER_RARE", "-1",
         [] { return text(PP::GetDailyShopData(TYPE_DAILY_SHOP::EQUIPMENT, RARITY::SUPER_RARE)); },
         [] { PP::SetDailyShopData(TYPE_DAILY_SHOP::EQUIPMENT, RARITY::SUPER_RARE, 33); }, "33"},
        {"daily_shop_purchare_STONE_COMMON", "false",
         [] { return text(PP::GetStatePurchared(TYPE_DAILY_SHOP::STONE, RARITY::COMMON)); },
         [] { PP::SetStatePurchared(TYPE_DAILY_SHOP::STONE, RARITY::COMMON, true); }, "true"},
        {"free_coin", "now", [] { return text(PP::DayStartCountFreeCoin()); },
         [] { PP::SetDayStartCountFreeCoin(kWritten); }, text(kWritten)},
        {"free_fuel", "now", [] { return text(PP::DayStartCountFreeFuel()); },
         [] { PP::SetDayStartCountFreeFuel(kWritten); }, text(kWritten)},
        {"free_chest", "now", [] { return text(PP::DayStartCountFreeChest()); },
         [] { PP::SetDayStartCountFreeChest(kWritten); }, text(kWritten)},
        {"amount_open_free_coin", "0", [] { return text(PP::TimeWatchFreeCoin()); },
         [] { PP::SetTimeWatchFreeCoin(2); }, "2"},
        {"amount_open_free_fuel", "0", [] { return text(PP::TimeWatchFreeFuel()); },
         [] { PP::SetTimeWatchFreeFuel(2); }, "2"},
        {"amount_open_free_chest", "0", [] { return text(PP::TimeOpenFreeChest()); },
         [] { PP::SetTimeOpenFreeChest(2); }, "2"},
        {"did_claim_reward_today", "false", [] { return text(PP::ToDayClaimReward()); },
         [] { PP::SetToDayClaimReward(true); }, "true"},
        {"keyDayPreviouSession", "now", [] { return text(PP::DaySessionPrevious()); },
         [] { PP::SetDaySessionPrevious(kWritten); }, text(kWritten)},
        {"keyTempDayPreviousSession", "now", [] { return text(PP::TempDaySessionPrevious()); },
         [] { PP::SetTempDaySessionPrevious(kWritten); }, text(kWritten)},
        {"KeyFirstTimePlayGame", "true", [] { return text(PP::IsFirstTimePlayGame()); },
         [] { PP::MarkAsNotFirstTime(); }, "false"},
        {"KeyFirstTimeInitData", "true", [] { return text(PP::IsFirstTimeInitData()); },
         [] { PP::SetIsFirstTimeInitData(false); }, "false"},
        {"KeyFirstTimeUpdate1.2.0", "true", [] { return text(PP::IsFirstTimeUpdate("1.2.0")); },
         [] { PP::MarkAsNotFirstTimeUpdate("1.2.0"); }, "false"},
        {"keyVersionInstallGame", "\"\"", [] { return text(PP::GetVersionInstallGame()); },
         [] { PP::SetVersionInstallGame("1.2.0"); }, "\"1.2.0\""},
        {"version_new", "0", [] { return text(PP::NewVersion()); }, [] { PP::SetNewVersion(2); }, "2"},
        {"index_Tut", "0", [] { return text(PP::IndexTUT()); }, [] { PP::SetIndexTUT(4); }, "4"},
        {"showCombineInstruction", "false", [] { return text(PP::IsShowCombineInstruction()); },
         [] { PP::SetIsShowCombineInstruction(true); }, "true"},
        {"showTipReward", "false", [] { return text(PP::IsShowTipReward()); },
         [] { PP::SetIsShowTipReward(true); }, "true"},
        {"showTipStart", "false", [] { return text(PP::IsShowTipStart()); }, [] { PP::SetIsShowTipStart(true); },
         "true"},
    };
    rows.insert(rows.end(), fixed.begin(), fixed.end());
    return rows;
}

class SaveKeysTest : public save_test::SaveFixture {};

// All rows share one store, and a row expects its key to be absent until its own write. A setter
// that also wrote the key of a later row would therefore make that later row fail.
TEST_F(SaveKeysTest, EveryKeyHasItsSpellingAndDefault) {
    // Taken by non-const reference because the "now" marker is replaced in place.
    for (KeyRow& row : keyTable()) {
        SCOPED_TRACE(row.key);
        // Works because the fixture holds the clock still, so the time formatted here equals the
        // one the getter sees. The device clock is an hour ahead, so a getter that used it would
        // fail.
        if (row.fresh == "now") row.fresh = text(now);
        EXPECT_EQ(row.read(), row.fresh);
        // Has to stand between the first read and the write: it shows that asking for a missing
        // value does not store the default.
        EXPECT_FALSE(store().hasKey(row.key)) << "reads never write";
        row.write();
        EXPECT_TRUE(store().hasKey(row.key));
        EXPECT_EQ(row.read(), row.written);
    }
}

// The device clock stands at 08:08:09 and the tamper-free one at 07:08:09, so the comparison tells
// which of them was used.
TEST_F(SaveKeysTest, TheInstallDayIsTheDeviceClocksTime) {
    PP::SetDayInstallGame();
    EXPECT_EQ(store().getString("keyDayInstallGame"), text(device->now()));
}

// The table above checks finished keys; this one pins the constants they are named by, with {0}
// marking where a value goes. With COIN in that place, "keyDataSimpleUser{0}" gives
// "keyDataSimpleUserCOIN".
TEST_F(SaveKeysTest, KeyTextsOfTheClassAreTheSaveFormat) {
    const std::pair<std::string_view, std::string_view> table[] = {
        {PP::keyDayPreviousSession, "keyDayPreviouSession"},
        {PP::keyTempPreviousSession, "keyTempDayPreviousSession"},
        {PP::keyFirstTimePlay, "KeyFirstTimePlayGame"},
        {PP::keyFirstTimeUpdateGame, "KeyFirstTimeUpdate{0}"},
        {PP::keyDataUserSimple, "keyDataSimpleUser{0}"},
        {PP::key_level, "current_level_{0}"},
        {PP::key_difficult, "current_difficult"},
    };
    // Both sides are string views, so this compares characters and not addresses.
    for (const auto& [actual, expected] : table) EXPECT_EQ(actual, expected);
}

} // namespace
