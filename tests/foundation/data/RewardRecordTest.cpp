/*
 * Checks the rules of daily quests and login rewards: progress texts, level limits, and the random
 * draws of quests and stones. Quest progress lives outside the quest records, so a fake store
 * supplies it. Tests of random draws repeat over many fixed seeds, which keeps them repeatable
 * while still showing that the results vary.
 */
#include "engine/core/Random.h"
#include "foundation/data/DailyLogin.h"
#include "foundation/data/DailyQuestManager.h"
#include "foundation/data/StoneManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <tuple>

namespace {

// Keeps progress in a public map, so a test can set any amount directly and pass the store to the
// quest's methods.
class FakeProgress final : public DailyQuestProgress {
public:
    int GetAmount(TYPE_DAILY_QUEST type) const override {
        const auto it = counts.find(type);
        // A type never written counts as 0. The lookup uses find because operator[] would insert
        // an entry, which a const method cannot do.
        return it == counts.end() ? 0 : it->second;
    }
    void Reset(TYPE_DAILY_QUEST type) override { counts[type] = 0; }

    std::map<TYPE_DAILY_QUEST, int> counts;
};

TEST(DailyQuestTest, ContentProgressAndDone) {
    const DailyQuest quest{.ID = 1, .QuestType = TYPE_DAILY_QUEST::DEAL_DAMAGE, .Content = "Deal {0} damage", .AmountRequest = 500};
    FakeProgress progress;
    EXPECT_EQ(quest.GetContent(), "Deal 500 damage");
    EXPECT_EQ(quest.GetProgessQuest(progress), "0/500");
    EXPECT_FALSE(quest.IsDone(progress));
    progress.counts[TYPE_DAILY_QUEST::DEAL_DAMAGE] = 500;
    EXPECT_TRUE(quest.IsDone(progress));
    // Progress beyond the request is shown as it is and not capped, hence "740/500".
    progress.counts[TYPE_DAILY_QUEST::DEAL_DAMAGE] = 740;
    EXPECT_EQ(quest.GetAmountCurrent(progress), 740);
    EXPECT_EQ(quest.GetProgessQuest(progress), "740/500");
    // The quest is const: the reset changes the progress store and leaves the quest record alone.
    quest.ResetAmountCurrent(progress);
    EXPECT_EQ(quest.GetAmountCurrent(progress), 0);
}

TEST(DailyQuestTest, LevelBoundsAreInclusiveForTheDrawAndExclusiveForTheGroupQuery) {
    DailyQuestManager table;
    table.listDailyQuest = {DailyQuest{.ID = 1, .LevelRequest = 5, .LevelDisable = 10, .Group = 1}};
    // Each row is level, drawn, in group query. With limits 5 and 10, both end levels can be
    // drawn, but the group query takes only the levels strictly between them.
    const std::tuple<int, bool, bool> rows[] = {
        {4, false, false}, {5, true, false}, {6, true, true}, {10, true, false}, {11, false, false}};
    for (const auto& [level, drawn, inGroupQuery] : rows) {
        EXPECT_EQ(table.listDailyQuest[0].CanActive(level), drawn) << level;
        EXPECT_EQ(table.GetDailyQuestCanActive(level).size(), drawn ? 1u : 0u) << level;
        EXPECT_EQ(table.GetDailyQuestCanRandom(level).size(), drawn ? 1u : 0u) << level;
        EXPECT_EQ(table.GetDailyQuestByGroupAndActive(1, level).size(), inGroupQuery ? 1u : 0u) << level;
    }
    EXPECT_EQ(table.GetDailyQuestByGroup(1).size(), 1u);
    EXPECT_TRUE(table.GetDailyQuestByGroup(2).empty());
}

// Many seeds: the draw never keeps two quests of a group, and a quest the level cannot draw
// leaves its group to the others.
TEST(DailyQuestTest, DrawKeepsOneQuestPerGroup) {
    DailyQuestManager table;
    // Ids 1 to 9 still cover all four groups, for example 1, 5 and 9 in group 1, so a draw at
    // level 20 must give exactly four quests.
    for (int id = 1; id <= 12; ++id) {
        // Groups 1..4; the quests with ids above 9 are out of reach at level 20.
        table.listDailyQuest.push_back(DailyQuest{.ID = id, .LevelRequest = id > 9 ? 50 : 1, .LevelDisable = 100, .Group = (id - 1) % 4 + 1});
    }
    std::set<int> seenFirst;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::seed(seed);
        const auto drawn = table.GetDailyQuestCanRandom(20);
        ASSERT_EQ(drawn.size(), 4u) << seed;
        std::set<int> groups;
        for (const DailyQuest* quest : drawn) {
            EXPECT_TRUE(groups.insert(quest->Group).second) << seed;
            EXPECT_LE(quest->ID, 9) << seed;
        }
        seenFirst.insert(drawn.front()->ID);
    }
    // If every group always gave the same quest, at most four different ids could come first. More
    // than four proves that the choice within a group varies too.
    EXPECT_GT(seenFirst.size(), 4u);
}

TEST(DailyLoginTest, StoneDaysDrawAStoneOfTheirTier) {
    StoneManager stones;
    stones.listStone = {Stone{.ID = 1, .Rarity = RARITY::COMMON}, Stone{.ID = 2, .Rarity = RARITY::RARE},
                        Stone{.ID = 3, .Rarity = RARITY::RARE, .Type = STONE_TYPE::BLUE}};
    const std::pair<REWARD, bool> kinds[] = {{REWARD::GOLD, false}, {REWARD::GEM, false}, {REWARD::KEY, false},
                                             {REWARD::FUEL, false}, {REWARD::TIER_I_STONE, true}, {REWARD::TIER_IV_STONE, true}};
    for (const auto& [kind, isStone] : kinds) EXPECT_EQ(DailyLogin{.RewardType = kind}.IsStoneReward(), isStone);

    EXPECT_EQ(DailyLogin{.RewardType = REWARD::GOLD}.GetStone(stones), nullptr);
    // This is a stone reward, but the table has no stone of its tier, so the result is null just
    // as for gold.
    EXPECT_EQ(DailyLogin{.RewardType = REWARD::TIER_IV_STONE}.GetStone(stones), nullptr);
    std::set<int> drawn;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::seed(seed);
        const Stone* stone = DailyLogin{.RewardType = REWARD::TIER_II_STONE}.GetStone(stones);
        ASSERT_NE(stone, nullptr);
        EXPECT_EQ(stone->Rarity, RARITY::RARE);
        drawn.insert(stone->ID);
    }
    // Both RARE stones must turn up over the seeds, which shows that the draw ignores the stone's
    // type and does not settle on the first match.
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));
}

} // namespace
