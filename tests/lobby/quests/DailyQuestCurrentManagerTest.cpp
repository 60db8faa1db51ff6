/*
 * Exercises the daily quest manager against the game database and the stored preferences: the
 * first draw, reading it back in another scene, redrawing one row, counting progress and replacing
 * an unknown stored id. The manager gets its list when it is first used, so tests set hero levels,
 * stored ids or the quest table before their first Instance() call. Preferences carry the list and
 * the counters between scenes, and several checks compare them with what the manager holds.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/LobbyServices.h"
#include "lobby/quests/DailyQuestCurrentManager.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using PP = PlayerPrefManager;

namespace {

class DailyQuestTest : public save_test::AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        // A fixed seed gives each test the same sequence of draws on every run.
        engine::Random::seed(99);
        RegisterLobbyServices();
    }
    void TearDown() override {
        close();
        // The sink, the templates and the scene registry are process-wide; left filled, they would
        // carry over into the next test.
        IDailyQuestSink::Register(nullptr);
        engine::Templates::clear();
        engine::SceneManager::unregisterAll();
        AppRootFixture::TearDown();
    }
    // Every hero at a level, then the app root.
    void startAtLevel(int level) {
        for (const Character& hero : GameDatabase::Instance().characterConfigManager.GetAllCharacter()) {
            PP::SetLevelHero(hero.ID, level);
        }
        start();
    }
    // The id must be in the data, because the looked-up pointer is dereferenced directly.
    static const DailyQuest& quest(int id) { return *GameDatabase::Instance().dailyRequestManager.GetDailyQuestById(id); }
    // A set drops repeats, so a result as large as the id list means no two quests share a group.
    static std::set<int> groupsOf(const std::vector<int>& ids) {
        std::set<int> groups;
        for (int id : ids) groups.insert(quest(id).Group);
        return groups;
    }
    // A new scene: its own manager, made on first use.
    DailyQuestCurrentManager& nextScenesManager() {
        // The scene's builder adds nothing, so the manager returned below has to be made by
        // Instance() itself.
        engine::SceneManager::registerScene("Next", [](engine::Scene&) {});
        runtime->scenes().loadNow("Next");
        return DailyQuestCurrentManager::Instance();
    }
};

// The parameter is mixed in here and not in DailyQuestTest, which keeps that fixture usable for
// plain TEST_F cases.
class DrawAtLevel : public DailyQuestTest, public ::testing::WithParamInterface<int> {};

// The first draw: seven quests, one per group, each one whose level bounds hold the highest
// hero level; the list is stored and the counters are left as they are.
TEST_P(DrawAtLevel, SevenQuestsOfDistinctGroupsWithinTheirLevelBounds) {
    const int level = GetParam();
    // A mark set before the draw: if drawing cleared the counters, the 40 expected at the end
    // would be gone.
    PP::SetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD, 40);
    startAtLevel(level);
    const auto& ids = DailyQuestCurrentManager::Instance().GetIdQuests();
    ASSERT_EQ(ids.size(), 7u);
    EXPECT_EQ(groupsOf(ids).size(), 7u);
    for (int id : ids) {
        // Both bounds are inclusive: a quest with LevelRequest 10 may be drawn at level 10, and
        // one with LevelDisable 9 may not.
        EXPECT_LE(quest(id).LevelRequest, level) << id;
        EXPECT_GE(quest(id).LevelDisable, level) << id;
    }
    EXPECT_EQ(PP::GetIdDailyQuest(), ids);
    EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD), 40);
    EXPECT_EQ(DailyQuestCurrentManager::Instance().GetLevelHeroMax(), level);
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawAtLevel, ::testing::Values(1, 9, 10, 29, 30, 60, 100),
                         [](const ::testing::TestParamInfo<int>& tp) { return "Level" + std::to_string(tp.param); });

TEST_F(DailyQuestTest, AnotherScenesManagerReadsTheStoredQuests) {
    start();
    const std::vector<int> first = DailyQuestCurrentManager::Instance().GetIdQuests();
    // Moves the seeded generator on by five numbers, so a fresh draw in the next scene would be
    // unlikely to repeat the first list by luck.
    for (int i = 0; i < 5; ++i) engine::Random::range(0, 100);
    EXPECT_EQ(nextScenesManager().GetIdQuests(), first);
}

TEST_F(DailyQuestTest, ARedrawTakesAGroupNoneOfTheSevenHasAndStartsItAtZero) {
    startAtLevel(30);
    auto& manager = DailyQuestCurrentManager::Instance();
    for (int round = 0; round < 40; ++round) {
        // A copy, because the redraw changes the manager's list and the old rows are compared
        // afterwards.
        const std::vector<int> before = manager.GetIdQuests();
        // Walks the rows in turn: 40 rounds visit rows 0 to 4 six times and rows 5 and 6 five
        // times.
        const int row = round % 7;
        // Every kind counted earlier in the day.
        for (const DailyQuest& q : GameDatabase::Instance().dailyRequestManager.GetListDailyQuest()) {
            // Reset and then set to 3, so every kind starts the round above zero and a 0 found
            // later must come from the redraw.
            PP::ResetAmountDailyQuest(q.QuestType);
            PP::SetAmountDailyQuest(q.QuestType, 3);
        }
        EXPECT_TRUE(manager.ResetQuest(row));
        const std::vector<int>& after = manager.GetIdQuests();
        ASSERT_EQ(after.size(), 7u);
        const DailyQuest& drawn = quest(after[static_cast<std::size_t>(row)]);
        // Built from all seven old quests, the replaced one included, so a redraw may not return
        // to the group it has just left.
        std::set<int> groupsBefore = groupsOf(before);
        EXPECT_FALSE(groupsBefore.contains(drawn.Group)) << "round " << round;
        EXPECT_EQ(groupsOf(after).size(), 7u);
        EXPECT_EQ(PP::GetAmountDailyQuest(drawn.QuestType), 0);
        for (int other = 0; other < 7; ++other) {
            if (other == row) continue;
            EXPECT_EQ(after[static_cast<std::size_t>(other)], before[static_cast<std::size_t>(other)]);
        }
        EXPECT_EQ(PP::GetIdDailyQuest(), after);
    }
}

TEST_F(DailyQuestTest, ARedrawWithNoOtherGroupLeftChangesNothing) {
    // The session's own database: a new runtime loads the data afresh.
    start();
    auto& table = GameDatabase::Instance().dailyRequestManager.listDailyQuest;
    std::erase_if(table, [](const DailyQuest& q) { return q.Group > 7; });
    // First used after the table is cut, so the draw sees groups up to 7 alone. Seven quests of
    // distinct groups then take up every group, and a redraw has nothing to choose from.
    auto& manager = DailyQuestCurrentManager::Instance();
    const std::vector<int> before = manager.GetIdQuests();
    ASSERT_EQ(before.size(), 7u);
    // A nonzero count shows that a refused redraw does not reset progress either.
    PP::SetAmountDailyQuest(quest(before[2]).QuestType, 5);
    EXPECT_FALSE(manager.ResetQuest(2));
    EXPECT_EQ(manager.GetIdQuests(), before);
    EXPECT_EQ(PP::GetAmountDailyQuest(quest(before[2]).QuestType), 5);
    engine::LogCapture log;
    // Rows run from 0 to 6, so 7 is the first one out of range; it is refused with a logged error.
    EXPECT_FALSE(manager.ResetQuest(7));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "row 7"));
}

TEST_F(DailyQuestTest, ProgressCountsForEveryKindAndAlwaysRaisesTheBadge) {
    start();
    std::vector<ID_EVENT_NOTIFY> badges;
    EventGlobalManager::Instance().delegateUpdateNotify.add(this, [&](ID_EVENT_NOTIFY b) { badges.push_back(b); });
    auto& manager = DailyQuestCurrentManager::Instance();
    // An amount of 0 still goes the whole way: it writes the counter and raises a badge, which
    // makes three badges for the three calls.
    manager.UpdateQuestDaily(TYPE_DAILY_QUEST::SPENT_GOLD, 0);
    manager.UpdateQuestDaily(TYPE_DAILY_QUEST::DEAL_DAMAGE, 120);
    manager.UpdateQuestDaily(TYPE_DAILY_QUEST::DEAL_DAMAGE, 30);
    // Looks for the key itself, since reading the amount could not tell a stored 0 from a counter
    // never written.
    EXPECT_TRUE(engine::Prefs::instance().hasKey("daily_questSPENT_GOLD"));
    EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE), 150);
    EXPECT_EQ(badges, std::vector<ID_EVENT_NOTIFY>(3, ID_EVENT_NOTIFY::DAILY_QUEST));
}

// The profile counts gold through the lobby's sink: its manager comes to life on first use.
TEST_F(DailyQuestTest, GoldChangesReachTheDailyQuestsThroughTheSink) {
    start();
    // The sign picks the counter: +300 goes to COLLECT_GOLD, and -120 goes to SPENT_GOLD as a
    // positive 120.
    profile().UpdateCoin(300);
    profile().UpdateCoin(-120);
    EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD), 300);
    EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::SPENT_GOLD), 120);
    EXPECT_EQ(DailyQuestCurrentManager::Instance().GetIdQuests().size(), 7u);
}

TEST_F(DailyQuestTest, AStoredQuestTheDataDoesNotHaveIsDrawnAgain) {
    // Stored before start(), so the manager finds this list and does not make a first draw. The id
    // at index 5 is the one without a quest.
    PP::SetIdDailyQuest(std::vector<int>{1, 5, 9, 13, 17, 4242, 25});
    engine::LogCapture log;
    start();
    const auto& ids = DailyQuestCurrentManager::Instance().GetIdQuests();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "4242"));
    ASSERT_EQ(ids.size(), 7u);
    // The replacement goes into the same slot and must keep the seven groups distinct; the first
    // row keeps its quest, and the repaired list is stored again.
    EXPECT_NE(ids[5], 4242);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(groupsOf(ids).size(), 7u);
    EXPECT_EQ(PP::GetIdDailyQuest(), ids);
}

} // namespace
