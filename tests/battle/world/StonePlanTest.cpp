#include "battle/world/LevelController.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Stones(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("Stone/" + std::to_string(i));
    return out;
}

int Planned(const std::map<int, std::vector<std::string>>& plan) {
    int n = 0;
    for (const auto& [enemy, stones] : plan) n += static_cast<int>(stones.size());
    return n;
}

struct PlanCase {
    const char* name;
    int drops;
    int slots;
    int total;
    int planned; // stones that reach an enemy
};

class StonePlanTable : public ::testing::TestWithParam<PlanCase> {};

TEST_P(StonePlanTable, EveryStoneLandsOnAnEnemyOfTheLevel) {
    engine::Runtime runtime;
    const PlanCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        const auto plan = LevelController::PlanStones(Stones(c.drops), c.slots, c.total);
        EXPECT_EQ(Planned(plan), c.planned) << "seed " << seed;
        for (const auto& [enemy, stones] : plan) {
            EXPECT_GE(enemy, 0);
            EXPECT_LT(enemy, c.total);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StonePlanTable,
    ::testing::Values(PlanCase{"more_slots_than_enemies_wrap", 5, 9, 6, 5},
                      PlanCase{"fewer_slots_than_enemies", 3, 2, 6, 3},
                      PlanCase{"more_stones_than_entries_cut", 10, 4, 6, 6},
                      PlanCase{"no_stones", 0, 5, 6, 0},
                      PlanCase{"no_enemies_plans_nothing", 4, 5, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// The drops come rarest last; the stones cut from a long roll must be drawn at random, so
// over many plans the last (rarest) stone is planned as often as the others.
TEST(StonePlan, CuttingALongRollKeepsTheRarestStonesInPlay) {
    engine::Runtime runtime;
    engine::Random::seed(7);
    int rarest = 0;
    int commonest = 0;
    for (int run = 0; run < 400; ++run) {
        for (const auto& [enemy, stones] : LevelController::PlanStones(Stones(10), 2, 5)) {
            for (const auto& s : stones) {
                rarest += s == "Stone/9";
                commonest += s == "Stone/0";
            }
        }
    }
    EXPECT_GT(rarest, 100);
    EXPECT_GT(commonest, 100);
}

struct BackgroundCase {
    int level;
    int count;
    int index;
};

TEST(LevelBackground, OnePerZoneWrappingOverTheList) {
    const BackgroundCase cases[] = {{1, 4, 0}, {10, 4, 0}, {11, 4, 1}, {40, 4, 3}, {31, 2, 1}, {21, 2, 0}, {5, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelController::BackgroundIndex(c.level, c.count), c.index) << "level " << c.level;
    }
}

} // namespace
