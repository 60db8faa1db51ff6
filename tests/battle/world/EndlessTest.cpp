/*
 * Pins the endless mode's static formulas with tables of edge values, then draws 200 waves in a
 * row from the real level data. The draw test raises the wave counter itself before each
 * GetListLevel call and inspects the clone that call leaves in the controller.
 */
#include "battle/world/EndlessWaveController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(EndlessRewards, GoldAndSpeedByWave) {
    struct Case {
        int wave;
        int gold;
    };
    // The pairs 49 and 50 mark the step where the reward falls from 100 to 50.
    const Case gold[] = {{2, 30}, {9, 100}, {10, 100}, {49, 100}, {50, 50}, {80, 50}};
    for (const auto& c : gold) EXPECT_EQ(EndlessWaveController::GetRewardLevel(c.wave), c.gold) << "wave " << c.wave;
    // The bonus is taken from the counter before it is raised: wave 2 plays at 1.05.
    EXPECT_FLOAT_EQ(EndlessWaveController::SpeedBonus(1), 1.05f);
    // The cap: 1 + 0.05 * 39 = 2.95 is still below it, 40 lands on 3 exactly, and 90 stays at 3.
    EXPECT_FLOAT_EQ(EndlessWaveController::SpeedBonus(40), 3.f);
    EXPECT_FLOAT_EQ(EndlessWaveController::SpeedBonus(39), 2.95f);
    EXPECT_FLOAT_EQ(EndlessWaveController::SpeedBonus(90), 3.f);
}

TEST(EndlessGroups, WavesDrawFromTheSamePlaceInEachZone) {
    struct Case {
        int diff;
        int group;
    };
    // Groups are four waves long, counted from wave 1: (5 - 1) / 4 = 1 and (37 - 1) / 4 = 9. Wave
    // 200 is held at 9, the last group.
    const Case cases[] = {{2, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {37, 9}, {200, 9}};
    for (const auto& c : cases) EXPECT_EQ(EndlessWaveController::GroupOf(c.diff, 4), c.group) << "wave " << c.diff;
}

TEST(EndlessDraw, TheLastGroupNeverRunsDryAndEnemiesTakeTheWaveLevel) {
    engine::Runtime runtime;
    engine::Random::seed(3);
    auto& endless = engine::Object::create("endless").addComponent<EndlessWaveController>();
    const LevelConfigManager& levels = GameDatabase::Instance().levelConfigManager;
    // Copied before the draws and compared at the end: writing the wave's level into the clone
    // must leave the shared story table unchanged.
    const int storyLevel = levels.GetLevelConfig(10).listWave.at(0).listEnemyData.at(0).level;
    endless.diff = 37;
    for (int i = 0; i < 200; ++i) {
        ++endless.diff;
        endless.GetListLevel();
        ASSERT_FALSE(endless.waveClone.listEnemyData.empty()) << "wave " << endless.diff;
        // The id runs one behind the counter: the first draw is wave 38 with id 37.
        EXPECT_EQ(endless.waveClone.id, endless.diff - 1);
        EXPECT_TRUE(endless.waveClone.isEndless);
        for (const EnemyData& e : endless.waveClone.listEnemyData) EXPECT_EQ(e.level, endless.diff);
    }
    EXPECT_EQ(endless.group, 9);
    EXPECT_EQ(levels.GetLevelConfig(10).listWave.at(0).listEnemyData.at(0).level, storyLevel);
}

} // namespace
