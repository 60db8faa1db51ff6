/*
 * Tests the player profile across whole runs of the game: the first-run set-up, changes made
 * through UserProfileController, and loading a save that was edited by hand. The tests drive the
 * fixture's start(), close() and restart() and then compare the profile's memory with what
 * PlayerPrefManager and the raw store hold. Three parameterised tests carry most cases as small
 * functions that change or edit something and then check it. Order matters throughout: values
 * meant to be found by a start are written before it, and log captures open just before the step
 * they watch.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/PlayerPrefsX.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using PP = PlayerPrefManager;

namespace {

// Shared base of the plain and the parameterised tests here.
class UserProfileTest : public save_test::AppRootFixture {
protected:
    // Goes through profile() on each call, so tests that restart midway do not hold a reference
    // across the restart.
    const DataPlayer& data() { return profile().dataPlayer(); }
};

// The shipped heroes: 1, 2 and 3, each with two skills from level 1, one from 5, 10, 15, 20
// and 30, in that order; default skins 1, 4 and 7.
struct FirstRunCase {
    const char* name;
    int heroLevel;  // all heroes, as the save holds them before the first run
    // Ids among hero 1's seven skills, 1 to 7; the test expects those left out to be locked.
    std::vector<int> unlockedOfHero1;
    // Compared in order, and can be shorter than the unlocked list.
    std::vector<int> selectedOfHero1;
};

class FirstRun : public UserProfileTest, public ::testing::WithParamInterface<FirstRunCase> {};

// The first run has to unlock skills by the hero level it finds in the save, not by an assumed
// level 1.
TEST_P(FirstRun, SetsUpTheHeroTheSkillsAndTheWaits) {
    const FirstRunCase& c = GetParam();
    // Written before start(), while the first-run flag is still unset, so the set-up sees these
    // levels.
    for (int hero : {1, 2, 3}) PP::SetLevelHero(hero, c.heroLevel);
    start();
    EXPECT_EQ(data().idHeroCurrent, 1);
    // The fallback passed is 0, so getting 1 proves that the choice was stored and not just made
    // in memory.
    EXPECT_EQ(PP::GetDataUserSimple(USER_DATA_SIMPLE::ID_HERO_CURRENT, 0), 1);
    // Walks all seven skills of hero 1, so one unlocked too early fails as well as one that is
    // missing.
    for (int skill = 1; skill <= 7; ++skill) {
        const bool unlocked = std::find(c.unlockedOfHero1.begin(), c.unlockedOfHero1.end(), skill) != c.unlockedOfHero1.end();
        EXPECT_EQ(PP::IsUnlockSkill(skill), unlocked) << "skill " << skill;
    }
    EXPECT_EQ(PP::GetSelectedSkill(1), c.selectedOfHero1);
    // With seven skills per hero, hero 2 begins at 8 and hero 3 at 15; the first two of each are
    // open from level 1 and so in all three cases.
    EXPECT_TRUE(PP::IsUnlockSkill(8) && PP::IsUnlockSkill(9) && PP::IsUnlockSkill(15) && PP::IsUnlockSkill(16));
    // A hero without a stored list reads as {1, 2}, so an 8 in front shows that hero 2 was given a
    // list of its own skills.
    EXPECT_EQ(PP::GetSelectedSkill(2)->front(), 8);
    EXPECT_EQ(PP::GetSelectedSkill(3)->front(), 15);
    EXPECT_EQ(PP::GetVersionInstallGame(), engine::Application::version());
    EXPECT_TRUE(engine::Prefs::instance().hasKey("keyDayInstallGame"));
    // The temporary session date is put one day before now, not at the moment of the first run.
    EXPECT_EQ(PP::TempDaySessionPrevious(), now.addDays(-1));
    EXPECT_FALSE(PP::IsFirstTimePlayGame());
    // The skins every player owns, and each hero wearing its default while the store says -1.
    for (int skin : {1, 4, 7}) EXPECT_TRUE(PP::IsUnlockSkin(skin)) << skin;
    // The other skins have to stay locked, so unlocking all of them would not pass.
    for (int skin : {2, 3, 5, 6, 8, 9}) EXPECT_FALSE(PP::IsUnlockSkin(skin)) << skin;
    EXPECT_EQ(data().skinHero.get(2), 4);
    EXPECT_EQ(PP::GetSkinHero(2), -1);
}

// At level 10 the two starting skills and those from levels 5 and 10 are open, which makes 1 to 4,
// and three of them are selected. At level 20 those from 15 and 20 join, giving six open and four
// selected.
INSTANTIATE_TEST_SUITE_P(Levels, FirstRun,
                         ::testing::Values(FirstRunCase{"LevelOne", 1, {1, 2}, {1, 2}},
                                           FirstRunCase{"LevelTen", 10, {1, 2, 3, 4}, {1, 2, 3}},
                                           FirstRunCase{"LevelTwenty", 20, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}),
                         [](const ::testing::TestParamInfo<FirstRunCase>& tp) { return std::string(tp.param.name); });

// Both choices differ from what the set-up writes, hero 1 and skills {1, 2}, so a second set-up
// would overwrite them and fail the test.
TEST_F(UserProfileTest, TheFirstRunRunsOnceAndLeavesLaterChoicesAlone) {
    start();
    profile().UpdateHeroSelect(3);
    // Goes straight to the store, so it is the restart that has to leave it alone.
    PP::SetSelectedSkill(1, std::vector<int>{2});
    restart();
    EXPECT_EQ(data().idHeroCurrent, 3);
    EXPECT_EQ(PP::GetSelectedSkill(1), std::vector<int>{2});
}

// The flag alone marks the first run done: a run stopped after the set-up's first steps (the
// install version and day saved, nothing else) sets up in full at the next start.
TEST_F(UserProfileTest, AFirstRunStoppedHalfwayIsCompletedAtTheNextStart) {
    // Imitates the interrupted run by hand: the version and the day are present while the
    // first-run flag is untouched.
    PP::SetVersionInstallGame("0.9.0");
    PP::SetDayInstallGame();
    start();
    EXPECT_FALSE(PP::IsFirstTimePlayGame());
    EXPECT_EQ(data().idHeroCurrent, 1);
    EXPECT_TRUE(PP::IsUnlockSkill(1) && PP::IsUnlockSkill(2));
    EXPECT_EQ(PP::GetSelectedSkill(1), (std::vector<int>{1, 2}));
}

// Over tables that did not load the first run would set up nothing yet be marked done; it
// waits instead, and the next start with the game's data completes it.
TEST_F(UserProfileTest, AFirstRunOverBrokenDataWaitsForGoodData) {
    const std::string pattern = (std::filesystem::temp_directory_path() / "zh-nodata-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable copy of the pattern.
    std::string empty = pattern;
    ASSERT_NE(::mkdtemp(empty.data()), nullptr);
    // The folder is switched before the tables are dropped, so the next load looks in the empty
    // folder. Without Unload() the start could go on with tables loaded earlier in the process.
    engine::Paths::setAssetsDir(empty);
    GameDatabase::Unload();
    {
        // The inner block ends the capture before the later steps, so the error is looked for in
        // this start alone.
        engine::LogCapture log;
        start();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the game's data did not load"));
    }
    // The three checks show that the set-up wrote neither its flag, nor a skill, nor the install
    // version, which leaves the whole of it for the next start.
    EXPECT_TRUE(PP::IsFirstTimePlayGame());
    EXPECT_FALSE(PP::IsUnlockSkill(1));
    EXPECT_FALSE(engine::Prefs::instance().hasKey("keyVersionInstallGame"));
    close();

    engine::Paths::setAssetsDir("");
    // Drops the result of the failed load, so that the start below reads the tables again.
    GameDatabase::Unload();
    // Removed after the assets setting has moved away from it, so no load can be pointed at a
    // folder that is gone.
    std::filesystem::remove_all(empty);
    start();
    EXPECT_FALSE(PP::IsFirstTimePlayGame());
    EXPECT_TRUE(PP::IsUnlockSkill(1) && PP::IsUnlockSkill(2));
    EXPECT_EQ(PP::GetSelectedSkill(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(PP::GetVersionInstallGame(), engine::Application::version());
}

// The free chest's wait is left to its reader, which takes a missing start as now.
TEST_F(UserProfileTest, EveryStartGivesTheFreeGoldAndEnergyWaitsAStart) {
    start();
    close();
    // Deleted after close(), so it is the second start that meets the missing keys.
    for (const char* key : {"free_chest", "free_coin", "free_fuel"}) engine::Prefs::instance().deleteKey(key);
    // The extra hour separates a time written by the second start from one left over from the
    // first.
    tamperFree->advance(3600);
    start();
    for (const char* key : {"free_coin", "free_fuel"}) {
        // The fallback is a default DateTime rather than the current time, so a key that is still
        // missing cannot pass as now.
        EXPECT_EQ(PlayerPrefsX::GetDateTime(key, engine::DateTime{}), now.addSeconds(3600)) << key;
    }
    EXPECT_FALSE(engine::Prefs::instance().hasKey("free_chest"));
}

// One change of the profile and what memory and store must say afterwards, before and after
// the store is reopened by a new start.
struct ChangeCase {
    const char* name;
    // Gets the running controller and may make several changes in a row.
    std::function<void(UserProfileController&)> change;
    // Called twice, before and after the reopen, so it should read and not change anything.
    std::function<void(const DataPlayer&)> expect;
};

class ProfileChange : public UserProfileTest, public ::testing::WithParamInterface<ChangeCase> {};

// The same expectation runs on the live profile and on one loaded again from the store. A change
// made in memory alone passes the first round and fails the second.
TEST_P(ProfileChange, IsStoredAtOnceAndSurvivesAReopen) {
    start();
    frames(1);
    GetParam().change(profile());
    {
        // The block ends this trace before the second one is set, so a failure names just one of
        // the two phases.
        SCOPED_TRACE("in memory");
        GetParam().expect(data());
    }
    // Nothing is saved explicitly before this, so the change itself must have reached the store.
    restart();
    SCOPED_TRACE("after a reopen");
    GetParam().expect(data());
}

using UPC = UserProfileController;
using D = const DataPlayer&;
INSTANTIATE_TEST_SUITE_P(
    Changes, ProfileChange,
    ::testing::Values(
        ChangeCase{"GoldGained", [](UPC& p) { p.UpdateCoin(120); },
                   [](D d) {
                       // One gain of 120 shows up in three places: the balance, the lasting quest
                       // and the daily quest. The spending quest stays at 0.
                       EXPECT_EQ(d.coin, 120);
                       EXPECT_EQ(d.dataQuest.get(TYPE_QUEST::COLLECT_GOLD), 120);
                       EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD), 120);
                       EXPECT_EQ(d.dataQuest.get(TYPE_QUEST::SPENT_GOLD), 0);
                   }},
        ChangeCase{"GoldSpent",
                   [](UPC& p) {
                       // 200 gained and 50 spent leave 150, while the spending quests record the
                       // 50 as a positive amount.
                       p.UpdateCoin(200);
                       p.UpdateCoin(-50);
                   },
                   [](D d) {
                       EXPECT_EQ(d.coin, 150);
                       EXPECT_EQ(d.dataQuest.get(TYPE_QUEST::SPENT_GOLD), 50);
                       EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::SPENT_GOLD), 50);
                   }},
        ChangeCase{"GoldSpentPastZeroIsNotClamped", [](UPC& p) { p.UpdateCoin(-30); },
                   [](D d) { EXPECT_EQ(d.coin, -30); }},
        ChangeCase{"GoldWithoutProgress", [](UPC& p) { p.UpdateCoinNormal(75); },
                   [](D d) {
                       // UpdateCoinNormal changes the balance without feeding the lasting or the
                       // daily quest, unlike UpdateCoin above.
                       EXPECT_EQ(d.coin, 75);
                       EXPECT_EQ(d.dataQuest.get(TYPE_QUEST::COLLECT_GOLD), 0);
                       EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD), 0);
                   }},
        ChangeCase{"Gems",
                   [](UPC& p) {
                       // Gains and spending are counted apart: the balance is 7 - 3 = 4, with 7
                       // collected and 3 spent.
                       p.UpdateGem(7);
                       p.UpdateGem(-3);
                   },
                   [](D d) {
                       EXPECT_EQ(d.gem, 4);
                       EXPECT_EQ(d.dataQuest.get(TYPE_QUEST::COLLECT_GEM), 7);
                       EXPECT_EQ(d.dataQuest.get(TYPE_QUEST::SPENT_GEM), 3);
                       // Gaining gems must not count toward the daily gold quest.
                       EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD), 0);
                   }},
        ChangeCase{"EnergyPastTheCap",
                   [](UPC& p) {
                       // Energy starts at 150, which is also the stored maximum. 150 - 2 + 10 =
                       // 158, so a gain is not cut off at the cap.
                       p.UpdateFuel(-2);
                       p.UpdateFuel(10);
                   },
                   [](D d) { EXPECT_EQ(d.fuel, 158); }},
        ChangeCase{"KeysAndPotions",
                   [](UPC& p) {
                       p.UpdateKey(3);
                       p.UpdateItem(ITEM_TYPE::HP, 2);
                       p.UpdateItemDefense(1);
                       // The two attack changes add up to 4 - 1 = 3, which shows that
                       // UpdateItemAttack takes a difference and not a new amount.
                       p.UpdateItemAttack(4);
                       p.UpdateItemAttack(-1);
                   },
                   [](D d) {
                       EXPECT_EQ(d.key, 3);
                       EXPECT_EQ(d.itemAmounts.get(ITEM_TYPE::HP), 2);
                       EXPECT_EQ(d.itemAmounts.get(ITEM_TYPE::DEFENSE), 1);
                       EXPECT_EQ(d.itemAmounts.get(ITEM_TYPE::ATTACK), 3);
                   }},
        ChangeCase{"Stones",
                   [](UPC& p) {
                       p.UpdateStone(7, 5);
                       p.UpdateStone(7, -2);
                   },
                   [](D d) { EXPECT_EQ(d.stones.get(7), 3); }},
        ChangeCase{"Levels",
                   [](UPC& p) {
                       // Each call raises the level by one. Hero 2 goes from 1 to 3 in two calls,
                       // while hero 1 stays at 1.
                       p.UpdateLevelHero(2);
                       p.UpdateLevelHero(2);
                       p.UpdateLevelEquip(5);
                       p.UpdateLevelSkill(9);
                   },
                   [](D d) {
                       EXPECT_EQ(d.levelHeroes.get(2), 3);
                       EXPECT_EQ(d.levelHeroes.get(1), 1);
                       EXPECT_EQ(d.levelEquips.get(5), 2);
                       EXPECT_EQ(d.levelSkill.get(9), 2);
                   }},
        ChangeCase{"HighestLevelIsSetNotRaised",
                   [](UPC& p) {
                       // The later, lower value wins: after 4 and then 2 the profile holds 2.
                       // Callers that want a record must compare before they call.
                       p.UpdateLevelMaxPlayed(LEVEL_DIFFICULT::HARD, 4);
                       p.UpdateLevelMaxPlayed(LEVEL_DIFFICULT::HARD, 2);
                   },
                   [](D d) {
                       EXPECT_EQ(d.levelMaxPlayed.get(LEVEL_DIFFICULT::HARD), 2);
                       EXPECT_EQ(d.levelMaxPlayed.get(LEVEL_DIFFICULT::EPIC), 1);
                   }},
        ChangeCase{"Choices",
                   [](UPC& p) {
                       p.UpdateStateEquipment(3);
                       p.UpdateHeroSelect(3);
                       // Sets one slot of one hero; the HELMET slot of the same hero stays at -1,
                       // which stands for nothing chosen.
                       p.UpdateEquipSelected(2, EQUIPMENT_TYPE::RING, 11);
                       p.UpdateSkinSelect(2, 5);
                   },
                   [](D d) {
                       EXPECT_TRUE(d.stateEquip.get(3));
                       EXPECT_FALSE(d.stateEquip.get(4));
                       EXPECT_EQ(d.idHeroCurrent, 3);
                       EXPECT_EQ(d.equipSelect.get(2).get(EQUIPMENT_TYPE::RING), 11);
                       EXPECT_EQ(d.equipSelect.get(2).get(EQUIPMENT_TYPE::HELMET), -1);
                       EXPECT_EQ(d.skinHero.get(2), 5);
                   }},
        ChangeCase{"LoginCalendarWrapsAfterItsLastDay",
                   [](UPC& p) {
                       // The calendar has seven days. The seventh call takes the position from 6
                       // back to 0 and raises the round to 1, and the eighth moves the position to
                       // 1.
                       for (int day = 0; day < 8; ++day) p.UpdateDayLogin();
                   },
                   [](D d) {
                       EXPECT_EQ(d.indexDayRewardIndex, 1);
                       EXPECT_EQ(d.numberRoundLogin, 1);
                   }},
        ChangeCase{"RewardsByKind",
                   [](UPC& p) {
                       // Each kind gets a different amount within its group, so a reward booked to
                       // the wrong potion or currency shows up in the sums.
                       p.UpdateReward(REWARD::GOLD, 10);
                       p.UpdateReward(REWARD::GEM, 2);
                       p.UpdateReward(REWARD::HEALTH_UP, 1);
                       p.UpdateReward(REWARD::ARMOR_UP, 2);
                       p.UpdateReward(REWARD::DAMAGE_UP, 3);
                       p.UpdateReward(REWARD::KEY, 4);
                       p.UpdateReward(REWARD::FUEL, 5);
                       p.UpdateReward(REWARD::TIER_II_STONE, 6);
                   },
                   [](D d) {
                       EXPECT_EQ(d.coin, 10);
                       EXPECT_EQ(d.gem, 2);
                       EXPECT_EQ(d.itemAmounts.get(ITEM_TYPE::HP), 1);
                       EXPECT_EQ(d.itemAmounts.get(ITEM_TYPE::DEFENSE), 2);
                       EXPECT_EQ(d.itemAmounts.get(ITEM_TYPE::ATTACK), 3);
                       EXPECT_EQ(d.key, 4);
                       // Energy is added to the starting 150, giving 155.
                       EXPECT_EQ(d.fuel, 155);
                       // The TIER_II_STONE reward leaves all stone counts in the profile at 0.
                       for (const auto& [id, count] : d.stones) EXPECT_EQ(count, 0) << id;
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& tp) { return std::string(tp.param.name); });

// A change of 0 takes the spending path: it writes both spending counters and sends both badge
// notices, although the balance stays the same.
TEST_F(UserProfileTest, SpendingNothingStillCountsTowardSpending) {
    start();
    std::vector<ID_EVENT_NOTIFY> badges;
    // Added after start(), so notices sent while starting are not in the list.
    EventGlobalManager::Instance().delegateUpdateNotify.add(this, [&](ID_EVENT_NOTIFY b) { badges.push_back(b); });
    profile().UpdateCoin(0);
    EXPECT_EQ(data().coin, 0);
    // Looks for the key and not the amount, because the amount is 0 whether or not the counter was
    // written.
    EXPECT_TRUE(engine::Prefs::instance().hasKey("quest_amountSPENT_GOLD"));
    EXPECT_TRUE(engine::Prefs::instance().hasKey("daily_questSPENT_GOLD"));
    // Compares the order as well: the lasting quest's badge comes before the daily one.
    EXPECT_EQ(badges, (std::vector<ID_EVENT_NOTIFY>{ID_EVENT_NOTIFY::QUEST, ID_EVENT_NOTIFY::DAILY_QUEST}));
}

TEST_F(UserProfileTest, OnlyCurrenciesAndEnergyAreSimpleQuantities) {
    start();
    // Gives the key count a value other than 0, so the 0 returned below comes from the refusal and
    // not from an empty purse.
    profile().UpdateKey(5);
    engine::LogCapture log;
    EXPECT_EQ(profile().GetQuantitySimpleData(USER_DATA_SIMPLE::FUEL), 150);
    EXPECT_EQ(profile().GetQuantitySimpleData(USER_DATA_SIMPLE::MAX_FUEL), 150);
    EXPECT_EQ(profile().GetQuantitySimpleData(USER_DATA_SIMPLE::KEY), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "This type of base data not doing :KEY"));
}

// An unknown id is not refused: the 3 stones are kept in memory and in the store, and the warning
// is the only sign.
TEST_F(UserProfileTest, AChangeForAnIdTheProfileDoesNotKnowIsLoggedAndKept) {
    start();
    engine::LogCapture log;
    profile().UpdateStone(999, 3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "stone 999"));
    EXPECT_EQ(data().stones.get(999), 3);
    EXPECT_EQ(PP::GetNumberStone(999), 3);
}

// The save is outside input: a value edited by hand or cut short reads as a logged default (or,
// when it still reads as a number, as that number), and everything else stays as it was.
struct HandEditCase {
    const char* name;
    // Changes the raw store between two runs.
    std::function<void(engine::Prefs&)> edit;
    std::function<void(D)> expect;
};

// Unlike the change cases above, these begin with a save that already holds gold, gems and a
// raised hero level.
class HandEditedSave : public UserProfileTest, public ::testing::WithParamInterface<HandEditCase> {};

TEST_P(HandEditedSave, LoadsWithALoggedDefaultAndLosesNothingElse) {
    start();
    // The three values are markers. Gold is the target of some edits, while 40 gems and hero level
    // 2 must come through all of them.
    profile().UpdateCoin(500);
    profile().UpdateGem(40);
    profile().UpdateLevelHero(1);
    close();
    GetParam().edit(engine::Prefs::instance());
    // Opened after the edit, so just the second start and the frames after it are watched.
    engine::LogCapture log;
    start();
    // The frames run before the log is counted, so a bad value that is first read during play is
    // still noticed.
    frames(3);
    GetParam().expect(data());
    // One message at either level is enough, and it need not name the key.
    EXPECT_GE(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(data().gem, 40);
    EXPECT_EQ(data().levelHeroes.get(1), 2);
    EXPECT_FALSE(PP::IsFirstTimePlayGame());
}

// The gold cases show the two outcomes: "lots" is no number and gives 0, not the earlier 500,
// while the text "1200" and the float 800 are converted. Where the edit hits a value outside the
// profile, such as the session date or the volume, the check is that the gold is still 500.
INSTANTIATE_TEST_SUITE_P(
    Edits, HandEditedSave,
    ::testing::Values(
        HandEditCase{"GoldAsWords", [](engine::Prefs& p) { p.setString("keyDataSimpleUserCOIN", "lots"); },
                     [](D d) { EXPECT_EQ(d.coin, 0); }},
        HandEditCase{"GoldAsText", [](engine::Prefs& p) { p.setString("keyDataSimpleUserCOIN", "1200"); },
                     [](D d) { EXPECT_EQ(d.coin, 1200); }},
        HandEditCase{"GoldAsFloat", [](engine::Prefs& p) { p.setFloat("keyDataSimpleUserCOIN", 800.f); },
                     [](D d) { EXPECT_EQ(d.coin, 800); }},
        HandEditCase{"SessionDateCutShort", [](engine::Prefs& p) { p.setString("keyDayPreviouSession", "-858"); },
                     [](D d) { EXPECT_EQ(d.coin, 500); }},
        HandEditCase{"SkillListCutShort", [](engine::Prefs& p) { p.setString("skill_hero_1", "1:"); },
                     [](D) { EXPECT_EQ(PP::GetSelectedSkill(1), (std::vector<int>{1, 2})); }},
        HandEditCase{"EnergyDueTimeGarbled", [](engine::Prefs& p) { p.setString("KEY_REGEN_ENERGY", "soon"); },
                     [](D d) { EXPECT_EQ(d.fuel, 150); }},
        HandEditCase{"VolumeAsWords", [](engine::Prefs& p) { p.setString("Music Volume", "loud"); },
                     [](D d) { EXPECT_EQ(d.coin, 500); }}),
    [](const ::testing::TestParamInfo<HandEditCase>& tp) { return std::string(tp.param.name); });

} // namespace
