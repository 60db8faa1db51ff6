/*
 * Tests the star conditions at their limits, then how a finished level's stars reach the save.
 * GetAndSaveStarAchieved asks each condition in list order, returns this run's result, and
 * replaces the stored set only if the new one has at least as many stars. The collect-star quest
 * grows by the gain in count alone.
 */
#include "battle/world/StarLevelManager.h"
#include "engine/core/Object.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace Quillor::System::Star;

struct TimeCase {
    int played;
    int timeToPass;
    bool star;
};

TEST(StarThresholds, TheTimeStarNeedsFewerSecondsThanTheLevelsTime) {
    // The comparison is strict: 179 of 180 earns the star and 180 of 180 does not. A limit of 0
    // can never be beaten.
    for (const TimeCase c : {TimeCase{179, 180, true}, TimeCase{180, 180, false}, TimeCase{181, 180, false},
                             TimeCase{0, 1, true}, TimeCase{0, 0, false}}) {
        // The condition holds a function, not a number, so the time is read when CheckStar runs.
        const TimeCondition condition([&] { return c.played; }, c.timeToPass);
        EXPECT_EQ(condition.CheckStar(), c.star) << c.played << " of " << c.timeToPass;
    }
}

struct HealthCase {
    int lost;
    int max;
    bool star;
};

TEST(StarThresholds, TheHealthStarNeedsLessThanThirtyPercentLost) {
    // Exactly 30 percent already fails, and 299 of 1000 still passes. A maximum of 0 gives no star
    // even with nothing lost.
    for (const HealthCase c : {HealthCase{29, 100, true}, HealthCase{30, 100, false}, HealthCase{31, 100, false},
                               HealthCase{0, 100, true}, HealthCase{299, 1000, true}, HealthCase{0, 0, false}}) {
        const HpHeroCondtion condition([&] { return c.lost; }, [&] { return c.max; });
        EXPECT_EQ(condition.CheckStar(), c.star) << c.lost << " of " << c.max;
    }
}

struct StoreCase {
    const char* name;
    // Empty means the level has no saved stars yet, which differs from a stored set of zeros.
    std::optional<std::vector<int>> stored;
    std::vector<int> earned; // time and health stars; the first is always earned
    std::vector<int> kept;
    int questDelta;
};

class StarStore : public save_test::AppRootFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StarStore, MoreOrAsManyStarsReplaceTheStoredSetAndTheQuestCountsOnlyNewOnes) {
    const StoreCase& c = GetParam();
    start();
    if (c.stored) PlayerPrefManager::SetStar(4, LEVEL_DIFFICULT::HARD, *c.stored);
    // The quest is judged by its change, so its starting value does not matter.
    const int questBefore = profile().dataPlayer().dataQuest.get(TYPE_QUEST::COLLECT_STAR, 0);
    auto& stars = engine::Object::create("Stars").addComponent<StarLevelManager>();
    // The order here is the order of the result: default, time, health.
    stars.condtionStar.push_back(std::make_unique<DefaultCondtion>());
    // 10 is under the limit of 100 and 999 over it; below, 0 or 90 lost of 100 falls either side
    // of 30 percent.
    stars.condtionStar.push_back(std::make_unique<TimeCondition>([&] { return c.earned[0] ? 10 : 999; }, 100));
    stars.condtionStar.push_back(std::make_unique<HpHeroCondtion>([&] { return c.earned[1] ? 0 : 90; }, [] { return 100; }));
    stars.isInit = true;

    const std::vector<int> got = stars.GetAndSaveStarAchieved(4, LEVEL_DIFFICULT::HARD);
    EXPECT_EQ(got, (std::vector<int>{1, c.earned[0], c.earned[1]}));
    EXPECT_EQ(PlayerPrefManager::GetStar(4, LEVEL_DIFFICULT::HARD).value_or(std::vector<int>{}), c.kept);
    // The current-level record takes this run's stars even when the stored set is better and
    // stays.
    EXPECT_EQ(PlayerPrefManager::GetStarCurrentLevel().value_or(std::vector<int>{}), got);
    EXPECT_EQ(profile().dataPlayer().dataQuest.get(TYPE_QUEST::COLLECT_STAR, 0) - questBefore, c.questDelta);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StarStore,
    ::testing::Values(StoreCase{"first_win", std::nullopt, {0, 0}, {1, 0, 0}, 1},
                      StoreCase{"fewer_than_stored", std::vector<int>{1, 1, 1}, {1, 0}, {1, 1, 1}, 0},
                      StoreCase{"equal_count_other_set", std::vector<int>{1, 1, 0}, {0, 1}, {1, 0, 1}, 0},
                      StoreCase{"more_than_stored", std::vector<int>{1, 0, 0}, {1, 1}, {1, 1, 1}, 2}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
