/*
 * Checks the random spread of a level's stones over its enemies and the choice of a background by
 * level number. PlanStones returns a map from enemy index to stone names, and its rules must hold
 * for any roll, so the tests repeat it over many seeds. The helpers build numbered stones and
 * count those in a plan.
 */
#include "battle/world/LevelController.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Stones(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("Stone/" + std::to_string(i));
    return out;
}

// Counts stones rather than map entries, because one enemy may carry several.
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
    // Reseeding in each round makes a failure repeatable from the seed in its message.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        const auto plan = LevelController::PlanStones(Stones(c.drops), c.slots, c.total);
        EXPECT_EQ(Planned(plan), c.planned) << "seed " << seed;
        for (const auto& [enemy, stones] : plan) {
            // Keys are indices from 0 to total - 1. With a total of 0 no key can pass both checks,
            // so that plan must have no entries.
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

// A roll longer than the list keeps its first stones and cuts the rest, whatever the seed.
TEST(StonePlan, ALongRollKeepsItsFirstStonesAndCutsTheRest) {
    engine::Runtime runtime;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::seed(seed);
        std::vector<std::string> planned;
        // Ten stones for five enemies, so five must go, and they have to be the last five.
        for (const auto& entry : LevelController::PlanStones(Stones(10), 2, 5)) {
            planned.insert(planned.end(), entry.second.begin(), entry.second.end());
        }
        // The map is ordered by enemy and not by stone, so the names are sorted before comparing.
        std::sort(planned.begin(), planned.end());
        EXPECT_EQ(planned, (std::vector<std::string>{"Stone/0", "Stone/1", "Stone/2", "Stone/3", "Stone/4"}))
            << "seed " << seed;
    }
}

struct BackgroundCase {
    int level;
    int count;
    int index;
};

TEST(LevelBackground, OnePerZoneWrappingOverTheList) {
    // Ten levels share a background: (11 - 1) / 10 = 1. The index wraps over the count, so level
    // 31 with two backgrounds gives 3 % 2 = 1. An empty list gives -1.
    const BackgroundCase cases[] = {{1, 4, 0}, {10, 4, 0}, {11, 4, 1}, {40, 4, 3}, {31, 2, 1}, {21, 2, 0}, {5, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelController::BackgroundIndex(c.level, c.count), c.index) << "level " << c.level;
    }
}

} // namespace
