/*
 * Tests how a number of stones is split into drops by rarity share and by number of kinds. The
 * fixture goes through GameUtils and the game's database, while the later tests use
 * StoneDropGenerator directly with a list of their own. Most checks repeat a seeded draw many
 * times and verify rules that hold for every result: the total, distinct stones and rarity order.
 * Results come back as a reference to a shared list, so a test that compares two draws copies them
 * first.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/core/helpers/MzU.h"
#include "foundation/core/helpers/StoneDropGenerator.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

Chest chest(int stones, float common, float rare, float superRare, float epic, int minType, int maxType) {
    Chest c;
    c.Stone = stones;
    c.Common = common;
    c.Rare = rare;
    c.SuperRare = superRare;
    c.Epic = epic;
    c.MinType = minType;
    c.MaxType = maxType;
    return c;
}

// The shipped stone table: one stone per colour and rarity.
class StoneDropTest : public ::testing::Test {
protected:
    // Each test starts from the same seed, so a failure can be repeated and does not depend on
    // which tests ran before.
    void SetUp() override { engine::Random::seed(20240506); }

    // Amounts sum to the stones asked for, every stone differs, and pieces come COMMON first.
    static void expectWellFormed(const GameUtils::StoneDrops& drops, int total) {
        int sum = 0;
        std::set<int> ids;
        int lastRarity = 0;
        for (const auto& drop : drops) {
            // An ASSERT in a helper leaves only the helper; the calling test carries on.
            ASSERT_NE(drop.stone, nullptr);
            EXPECT_GE(drop.amount, 1);
            sum += drop.amount;
            // insert reports false for an ID already in the set, which means one stone was given
            // as two pieces.
            EXPECT_TRUE(ids.insert(drop.stone->ID).second) << "stone " << drop.stone->ID << " twice";
            // Rarities may repeat but never go down from one piece to the next.
            EXPECT_GE(static_cast<int>(drop.stone->Rarity), lastRarity);
            lastRarity = static_cast<int>(drop.stone->Rarity);
        }
        EXPECT_EQ(sum, total);
    }
    // Adds up stones, not pieces. A rarity that did not drop gets no entry, which lets a test
    // compare the whole map.
    static std::map<RARITY, int> byRarity(const GameUtils::StoneDrops& drops) {
        std::map<RARITY, int> counts;
        for (const auto& drop : drops) counts[drop.stone->Rarity] += drop.amount;
        return counts;
    }

    // Members are built in this order, so the runtime already exists when the next line asks for
    // the GameUtils instance.
    engine::Runtime runtime;
    GameUtils& utils = GameUtils::Instance();
};

// The bounds count the pieces in the result, which can be fewer than the chest's MinType when
// there are too few stones.
struct ChestCase {
    const char* name;
    Chest config;
    std::size_t fewestKinds;
    std::size_t mostKinds;
};

// The fixture is already a plain test class, so the parameter comes in through WithParamInterface.
class ChestDraws : public StoneDropTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestDraws, GiveTheStonesAsDistinctPiecesWithinTheKindBounds) {
    const ChestCase& c = GetParam();
    for (int draw = 0; draw < 300; ++draw) {
        const auto& drops = utils.OpenChest(c.config);
        expectWellFormed(drops, c.config.Stone);
        EXPECT_GE(drops.size(), c.fewestKinds);
        EXPECT_LE(drops.size(), c.mostKinds);
    }
}

// TwoStonesThreeKindsWanted has too few stones for its kinds and must come out as one piece, as
// must OneStone although it allows up to 5 kinds. ManyKinds shares out 12, 9, 6 and 3 stones,
// enough for its 4 to 6 kinds.
INSTANTIATE_TEST_SUITE_P(
    Chests, ChestDraws,
    ::testing::Values(
        // 5 COMMON, 3 RARE, 1 SUPER_RARE guaranteed; the tenth stone adds a fourth kind at most.
        ChestCase{"TheWorkedExample", chest(10, 0.5f, 0.3f, 0.15f, 0.05f, 1, 3), 3, 4},
        ChestCase{"AllSharesZero", chest(6, 0.f, 0.f, 0.f, 0.f, 1, 3), 1, 3},
        ChestCase{"TwoStonesThreeKindsWanted", chest(2, 1.f, 0.f, 0.f, 0.f, 3, 3), 1, 1},
        ChestCase{"ManyKinds", chest(30, 0.4f, 0.3f, 0.2f, 0.1f, 4, 6), 4, 6},
        ChestCase{"OneStone", chest(1, 0.f, 0.f, 0.f, 1.f, 1, 5), 1, 1}),
    [](const ::testing::TestParamInfo<ChestCase>& tp) { return std::string(tp.param.name); });

TEST_F(StoneDropTest, TheWorkedExampleGuaranteesItsWholeStones) {
    for (int draw = 0; draw < 300; ++draw) {
        auto counts = byRarity(utils.OpenChest(chest(10, 0.5f, 0.3f, 0.15f, 0.05f, 1, 3)));
        // Shares of 10 give 5, 3, 1.5 and 0.5, of which 5, 3, 1 and 0 are certain. That makes
        // nine, and the tenth stone may raise one count by one. RARE has no fraction left over, so
        // it stays at exactly 3.
        EXPECT_GE(counts[RARITY::COMMON], 5);
        EXPECT_LE(counts[RARITY::COMMON], 6);
        EXPECT_EQ(counts[RARITY::RARE], 3);
        EXPECT_GE(counts[RARITY::SUPER_RARE], 1);
        // Reading through operator[] gives 0 when no EPIC stone dropped.
        EXPECT_LE(counts[RARITY::EPIC], 1);
    }
}

TEST_F(StoneDropTest, AllSharesZeroGiveCommonStones) {
    auto counts = byRarity(utils.OpenChest(chest(6, 0.f, 0.f, 0.f, 0.f, 1, 3)));
    // The whole map is compared, so a single stone of another rarity would add a key and fail.
    EXPECT_EQ(counts, (std::map<RARITY, int>{{RARITY::COMMON, 6}}));
}

TEST_F(StoneDropTest, ThreeStonesOfOneRarityInTwoKindsSplitOneAndTwo) {
    for (int draw = 0; draw < 50; ++draw) {
        const auto& drops = utils.OpenChest(chest(3, 1.f, 0.f, 0.f, 0.f, 2, 2));
        // An ASSERT, because the lines below index both pieces. The smaller piece comes first in
        // every draw.
        ASSERT_EQ(drops.size(), 2u);
        EXPECT_EQ(drops[0].amount, 1);
        EXPECT_EQ(drops[1].amount, 2);
    }
}

// Over many draws each rarity gets its whole share and its fraction as often as the fraction
// says: 3.3, 3.3, 2, 1.4 of 10 guarantee 3, 3, 2, 1; the last stone is EPIC 4 %, RARE 3 %
// and otherwise COMMON.
TEST_F(StoneDropTest, RaritySharesHoldOverManyDraws) {
    // With this many draws the average strays by about 0.002, so a tolerance of 0.01 is wide
    // enough for chance and still narrow enough to notice a wrong share.
    constexpr int kDraws = 20000;
    std::map<RARITY, double> totals;
    for (int draw = 0; draw < kDraws; ++draw) {
        for (auto [rarity, count] : byRarity(utils.OpenChest(chest(10, 0.33f, 0.33f, 0.2f, 0.14f, 1, 4)))) {
            totals[rarity] += count;
        }
    }
    // Three certain stones plus the last one in 93 % of draws, what remains after 4 % and 3 %,
    // average 3.93.
    EXPECT_NEAR(totals[RARITY::COMMON] / kDraws, 3.93, 0.01);
    EXPECT_NEAR(totals[RARITY::RARE] / kDraws, 3.03, 0.01);
    // A share of exactly 2 has no fraction, so the count never varies and the tolerance only
    // covers rounding.
    EXPECT_NEAR(totals[RARITY::SUPER_RARE] / kDraws, 2.0, 1e-9);
    EXPECT_NEAR(totals[RARITY::EPIC] / kDraws, 1.04, 0.01);
}

TEST_F(StoneDropTest, AFixedSeedGivesTheSameDrop) {
    // Copies IDs and amounts out, because the next call overwrites the list that OpenChest
    // returned.
    auto drawWith = [this](std::uint32_t seed) {
        engine::Random::seed(seed);
        std::vector<std::pair<int, int>> out;
        for (const auto& d : utils.OpenChest(chest(20, 0.4f, 0.3f, 0.2f, 0.1f, 2, 5))) out.emplace_back(d.stone->ID, d.amount);
        return out;
    };
    EXPECT_EQ(drawWith(7), drawWith(7));
}

TEST_F(StoneDropTest, AChestWithoutStonesAndAnEmptyRangeGiveNothing) {
    EXPECT_TRUE(utils.OpenChest(chest(0, 0.5f, 0.5f, 0.f, 0.f, 1, 2)).empty());
    StoneDropConfig none;
    // Both ends at zero can only draw a count of zero, and both forms of the level drop must then
    // be empty.
    none.rangeStone = {0.f, 0.f};
    EXPECT_TRUE(utils.GetDropDetail(none).empty());
    EXPECT_TRUE(utils.GetDrop(none).empty());
}

TEST_F(StoneDropTest, ALevelDropDrawsItsCountAndExpandsToPickups) {
    StoneDropConfig config;
    config.rangeStone = {3.f, 6.f};
    config.rangeTypeStone = {1.f, 2.f};
    config.percentCommon = 0.6f;
    config.percentRare = 0.4f;
    std::set<int> totals;
    for (int draw = 0; draw < 200; ++draw) {
        const auto pickups = utils.GetDrop(config);
        // GetDrop gives one entry per stone, so its size is the number drawn. GetDropDetail groups
        // equal stones, so there the amounts have to be added up.
        totals.insert(static_cast<int>(pickups.size()));
        for (const auto& pickup : pickups) EXPECT_FALSE(pickup.empty());
        const auto& drops = utils.GetDropDetail(config);
        const int sum = std::accumulate(drops.begin(), drops.end(), 0, [](int s, const auto& d) { return s + d.amount; });
        EXPECT_GE(sum, 3);
        EXPECT_LE(sum, 6);
    }
    // Both ends of the range can come up: 3 and 6 are included.
    EXPECT_EQ(totals, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(StoneDropTest, TheResultListIsSharedBetweenCalls) {
    // Held as a reference on purpose. After the second call it shows 9 EPIC stones instead of 4
    // COMMON ones, so a caller who wants to keep a result must copy it.
    const auto& first = utils.OpenChest(chest(4, 1.f, 0.f, 0.f, 0.f, 1, 1));
    ASSERT_EQ(first.size(), 1u);
    utils.OpenChest(chest(9, 0.f, 0.f, 0.f, 1.f, 1, 1));
    EXPECT_EQ(first.front().amount, 9);
    EXPECT_EQ(first.front().stone->Rarity, RARITY::EPIC);
}

// More pieces of a rarity than the data has stones of it: the stones join a piece of that
// rarity instead of being given twice or lost.
TEST_F(StoneDropTest, RunningOutOfStonesOfARarityKeepsTheCountAndTheStonesDistinct) {
    auto& stones = GameDatabase::Instance().stoneManager.listStone;
    // Leaves one COMMON stone, while the chest below asks for three kinds. All ten stones must end
    // up in that single piece, with a warning.
    std::erase_if(stones, [](const Stone& s) { return s.Rarity == RARITY::COMMON && s.Type != STONE_TYPE::RED; });
    engine::LogCapture log;
    const auto& drops = utils.OpenChest(chest(10, 1.f, 0.f, 0.f, 0.f, 3, 3));
    expectWellFormed(drops, 10);
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "more kinds of COMMON"));
    // Now no EPIC stone exists at all. An all-EPIC chest must still give its two stones, taken
    // from SUPER_RARE, the next rarity down.
    std::erase_if(stones, [](const Stone& s) { return s.Rarity == RARITY::EPIC; });
    const auto& epic = utils.OpenChest(chest(2, 0.f, 0.f, 0.f, 1.f, 1, 1));
    expectWellFormed(epic, 2);
    EXPECT_EQ(epic.front().stone->Rarity, RARITY::SUPER_RARE);
}

TEST_F(StoneDropTest, AStoneOfARarityFromAList) {
    const auto& all = GameDatabase::Instance().stoneManager.GetAllStone();
    // Holds pointers into the database's stones, not copies.
    std::vector<const Stone*> list;
    for (const Stone& s : all) list.push_back(&s);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const Stone* stone = GameUtils::GetStoneFromList(RARITY::RARE, list);
        ASSERT_NE(stone, nullptr);
        EXPECT_EQ(stone->Rarity, RARITY::RARE);
        seen.insert(stone->ID);
    }
    // One for each of the six colours. An empty list gives null instead of a stone.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(GameUtils::GetStoneFromList(RARITY::RARE, {}), nullptr);
}

// Six colours of each rarity, as the game's table has.
std::vector<Stone> stoneTable() {
    std::vector<Stone> stones;
    for (int rarity = 0; rarity < 4; ++rarity) {
        for (int colour = 0; colour < 6; ++colour) {
            Stone stone;
            // Numbers the table from 1 to 24 without gaps: rarity 1 with colour 2 becomes 1 * 6 +
            // 2 + 1 = 9.
            stone.ID = rarity * 6 + colour + 1;
            stone.Rarity = static_cast<RARITY>(rarity);
            stone.Type = static_cast<STONE_TYPE>(colour);
            stones.push_back(stone);
        }
    }
    return stones;
}

// Turns drops into plain numbers that stay valid after the generator is gone and can be compared
// between runs.
std::vector<std::pair<int, int>> idsAndAmounts(const StoneDropGenerator::StoneDrops& drops) {
    std::vector<std::pair<int, int>> out;
    for (const auto& drop : drops) out.emplace_back(drop.stone->ID, drop.amount);
    return out;
}

// A plain value: no runtime, no database, only the stones it is given.
TEST(StoneDropGenerator, DrawsFromTheStonesGivenWithoutARuntime) {
    // Guards the point of the test: a runtime left alive elsewhere would hide a dependency on it.
    ASSERT_FALSE(engine::Runtime::exists());
    const std::vector<Stone> stones = stoneTable();
    StoneDropGenerator generator(stones);
    engine::Random::seed(3);
    const auto& drops = generator.OpenChest(chest(10, 0.5f, 0.3f, 0.15f, 0.05f, 1, 3));
    const int total = std::accumulate(drops.begin(), drops.end(), 0, [](int sum, const StoneDropDetail& d) { return sum + d.amount; });
    EXPECT_EQ(total, 10);
    for (const auto& drop : drops) {
        // Each drop must point into the vector handed in and not at a copy, so that vector has to
        // outlive the drops.
        EXPECT_GE(drop.stone, stones.data());
        EXPECT_LT(drop.stone, stones.data() + stones.size());
    }
}

TEST(StoneDropGenerator, WithNoStonesItGivesNothing) {
    // Built without a list; asking for ten stones must end with an empty result and not hang or
    // crash.
    StoneDropGenerator generator;
    engine::Random::seed(3);
    EXPECT_TRUE(generator.OpenChest(chest(10, 0.5f, 0.3f, 0.15f, 0.05f, 1, 3)).empty());
}

// Every game draw comes from the engine's one source: two runtimes of one seed draw alike.
TEST(SeededRuntime, ReplaysShufflesAndStoneDropsExactly) {
    const std::vector<Stone> stones = stoneTable();
    // Each call builds its own runtime from the same seed and destroys it on return. The shuffle
    // and the chest draw from one sequence, so an extra draw in the first would change the second.
    auto play = [&stones] {
        engine::RuntimeOptions options;
        options.randomSeed = 2024;
        engine::Runtime runtime(options);
        std::vector<int> order(12);
        std::iota(order.begin(), order.end(), 0);
        MzU::Shuffle(order);
        StoneDropGenerator generator(stones);
        // The pair holds copies, which is needed because generator and runtime end with this call.
        return std::make_pair(order, idsAndAmounts(generator.OpenChest(chest(10, 0.5f, 0.3f, 0.15f, 0.05f, 1, 3))));
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
}

} // namespace
