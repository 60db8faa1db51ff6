/*
 * Calls the combine rules directly, without the forge screen, and checks the result code along
 * with the stones, gold, menu event, spending records and daily quest count. Each case first sets
 * the player's gold and stones to exact numbers, then asks for a number of a given higher stone.
 * What is left afterwards shows precisely what was taken, or that a refusal took nothing.
 */
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/forge/StoneCombine.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StoneCombineTest : public HeroScreenFixture {
protected:
    static const Stone& stone(STONE_TYPE type, RARITY rarity) {
        return *GameDatabase::Instance().stoneManager.GetStoneByTypeAndRarity(type, rarity);
    }
    int count(const Stone& s) { return player().stones.get(s.ID, 0); }
    // UpdateStone takes a change, so the wanted count is passed as the difference from what is
    // held.
    void setCount(const Stone& s, int n) { profile().UpdateStone(s.ID, n - count(s)); }
};

TEST_F(StoneCombineTest, FourOfATierMakeOneOfTheNextForTheMadeTiersGold) {
    struct Case {
        RARITY made;
        int n;
        int taken;
        int gold;
    };
    // The price for one is 50, 100 or 200 gold by the tier made, so the rows cost 1 x 50, 2 x 100
    // and 3 x 200. The stones taken are 4 for each one made.
    for (const Case c : {Case{RARITY::RARE, 1, 4, 50}, Case{RARITY::SUPER_RARE, 2, 8, 200}, Case{RARITY::EPIC, 3, 12, 600}}) {
        const Stone& high = stone(STONE_TYPE::RED, c.made);
        const Stone& low = *StoneCombine::LowerOf(high);
        EXPECT_EQ(low.Rarity, StoneCombine::GetRarityLow(c.made));
        EXPECT_EQ(low.Type, STONE_TYPE::RED);
        // One stone more than needed, so that the 1 left over shows that exactly 4 for each made
        // were taken and not the whole stock.
        setCount(low, c.taken + 1);
        setCount(high, 0);
        setGold(c.gold);
        std::vector<int> made;
        menu->OnCombineStone.add(this, [&made](int id) { made.push_back(id); });
        ASSERT_EQ(StoneCombine::Combine(high, c.n), COMBINE_RESULT::DONE) << c.gold << " gold is enough";
        // The listener holds a reference to this round's vector, so it must go before the round
        // ends; left in place, it would write to a dead vector in the next one.
        menu->OnCombineStone.removeAllOf(this);
        EXPECT_EQ(count(low), 1);
        EXPECT_EQ(count(high), c.n);
        EXPECT_EQ(player().coin, 0);
        // One event for each call, whatever the number made: the row that makes 3 still reports
        // its ID once.
        EXPECT_EQ(made, std::vector<int>{high.ID});
    }
    const auto spent = analytics("spent_coin");
    ASSERT_EQ(spent.size(), 3u);
    EXPECT_EQ(spent[0]["reason"], "combine_stone_" + std::to_string(stone(STONE_TYPE::RED, RARITY::RARE).ID));
}

TEST_F(StoneCombineTest, RefusalsTakeNothing) {
    const Stone& rare = stone(STONE_TYPE::BLUE, RARITY::RARE);
    const Stone& common = stone(STONE_TYPE::BLUE, RARITY::COMMON);
    struct Case {
        const char* name;
        const Stone* target;
        int n, gold, lows;
        COMBINE_RESULT result;
    };
    // Each row fails for one reason: 49 gold against 50, 7 stones against 2 x 4 = 8, a number of
    // 0, and a target with no tier below it.
    for (const Case c : {Case{"gold one short", &rare, 1, 49, 4, COMBINE_RESULT::NOT_ENOUGH_GOLD},
                         Case{"a stone short", &rare, 2, 100, 7, COMBINE_RESULT::NOT_ENOUGH_STONES},
                         Case{"no count", &rare, 0, 100, 4, COMBINE_RESULT::NOT_COMBINABLE},
                         Case{"a tier-I target", &common, 1, 100, 8, COMBINE_RESULT::NOT_COMBINABLE}}) {
        setGold(c.gold);
        setCount(common, c.lows);
        setCount(rare, 0);
        EXPECT_EQ(StoneCombine::Combine(*c.target, c.n), c.result) << c.name;
        EXPECT_EQ(player().coin, c.gold) << c.name;
        EXPECT_EQ(count(common), c.lows) << c.name;
        EXPECT_EQ(count(rare), 0) << c.name;
    }
    // Read after all four rows, so not one of the refusals may have logged spending.
    EXPECT_TRUE(analytics("spent_coin").empty());
}

TEST_F(StoneCombineTest, StonesMadeOfTierIIIAndIVCountForTheirColoursQuest) {
    using Q = TYPE_DAILY_QUEST;
    const struct {
        STONE_TYPE type;
        Q superRare, epic;
    } colours[] = {{STONE_TYPE::RED, Q::CRAFT_SUPER_RARE_RED_STONE, Q::CRAFT_EPIC_RED_STONE},
                   {STONE_TYPE::BLUE, Q::CRAFT_SUPER_RARE_BLUE_STONE, Q::CRAFT_EPIC_BLUE_STONE},
                   {STONE_TYPE::YELLOW, Q::CRAFT_SUPER_RARE_YELLOW_STONE, Q::CRAFT_EPIC_YELLOW_STONE},
                   {STONE_TYPE::GREEN, Q::CRAFT_SUPER_RARE_GREEN_STONE, Q::CRAFT_EPIC_GREEN_STONE},
                   {STONE_TYPE::WHITE, Q::CRAFT_SUPER_RARE_WHITE_STONE, Q::CRAFT_EPIC_WHITE_STONE},
                   {STONE_TYPE::PURPLE, Q::CRAFT_SUPER_RARE_PURPLE_STONE, Q::CRAFT_EPIC_PURPLE_STONE}};
    for (const auto& c : colours) {
        EXPECT_EQ(StoneCombine::QuestOf(c.type, RARITY::SUPER_RARE), c.superRare);
        EXPECT_EQ(StoneCombine::QuestOf(c.type, RARITY::EPIC), c.epic);
        EXPECT_EQ(StoneCombine::QuestOf(c.type, RARITY::RARE), std::nullopt);
        EXPECT_EQ(StoneCombine::QuestOf(c.type, RARITY::COMMON), std::nullopt);
    }
    const Stone& blue3 = stone(STONE_TYPE::BLUE, RARITY::SUPER_RARE);
    setGold(10'000);
    // Enough for three combines of 2, at 2 x 4 = 8 stones each. The quest must rise by the stones
    // made, 3 x 2 = 6, not by the 3 calls.
    setCount(*StoneCombine::LowerOf(blue3), 24);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(StoneCombine::Combine(blue3, 2), COMBINE_RESULT::DONE);
    EXPECT_EQ(PlayerPrefManager::GetAmountDailyQuest(Q::CRAFT_SUPER_RARE_BLUE_STONE), 6);
    const Stone& blue2 = stone(STONE_TYPE::BLUE, RARITY::RARE);
    setCount(*StoneCombine::LowerOf(blue2), 4);
    ASSERT_EQ(StoneCombine::Combine(blue2, 1), COMBINE_RESULT::DONE);
    EXPECT_EQ(PlayerPrefManager::GetAmountDailyQuest(Q::CRAFT_SUPER_RARE_BLUE_STONE), 6) << "tier II counts for nothing";
}

} // namespace
