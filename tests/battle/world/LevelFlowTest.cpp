/*
 * Drives a LevelController through winning, dying and reviving, and checks which end panel opens
 * and when. A kill of the last enemy or a call to PlayerDie starts a delayed sequence in game
 * time, so the tests step to just before and just after each delay. The stone bookkeeping of the
 * level is checked at the end.
 */
#include "WaveFixture.h"

#include "engine/core/Time.h"

namespace wave_test {
namespace {

using Panel = LevelController::EndPanel;

class LevelFlow : public WaveScene {
protected:
    // A level whose only wave has one enemy, killed at once.
    void winNow() {
        level->levelConfig.listWave = {Wave(0, 0.f, {0.f})};
        level->NextWave();
        // The extra 0.3 s covers the wave's own spawn delay, so the enemy is on the field when it
        // is looked up.
        seconds(LevelController::kFirstWaveWait + 0.3f);
        ASSERT_TRUE(level->currentWave);
        auto enemies = alive(*level->currentWave);
        ASSERT_EQ(enemies.size(), 1u);
        enemies[0]->Die();
    }
};

TEST_F(LevelFlow, TheWinPreparesThenWinsThenOpensItsPanel) {
    winNow();
    // Preparing is true at once, the win itself comes 2 s after the kill (false at 1.9, true at
    // 2.1), and the panel opens within one more second.
    EXPECT_TRUE(level->CheckPrepareWin());
    EXPECT_FALSE(level->CheckWin());
    seconds(1.9f);
    EXPECT_FALSE(level->CheckWin());
    seconds(0.2f);
    EXPECT_TRUE(level->CheckWin());
    EXPECT_EQ(level->openedPanel(), Panel::None);
    seconds(1.f);
    EXPECT_NE(level->openedPanel(), Panel::None);
}

TEST_F(LevelFlow, NothingOfTheWinMovesWhileTheTimeScaleIsZero) {
    winNow();
    engine::Time::setTimeScale(0.f);
    // Ten seconds would be ample for the win, so a false here shows that the wait counts scaled
    // time. It then needs its full 2 s.
    seconds(10.f);
    EXPECT_FALSE(level->CheckWin());
    engine::Time::setTimeScale(1.f);
    seconds(2.1f);
    EXPECT_TRUE(level->CheckWin());
}

struct DeathCase {
    const char* name;
    GameMode mode;
    int revivesBefore;
    Panel panel;
    // Compared only when the expected panel is Revive; the other rows carry -1 as a filler.
    int offered;
};

class DeathTable : public LevelFlow, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathTable, RevivesWhileOffersRemainThenTheModesEnd) {
    const DeathCase& c = GetParam();
    level->gameMode = c.mode;
    level->numberRevive = c.revivesBefore;
    level->PlayerDie();
    // The panel is due 2 s after the death: none at 1.9 s, the mode's panel at 2.1 s.
    seconds(1.9f);
    EXPECT_EQ(level->openedPanel(), Panel::None);
    seconds(0.2f);
    EXPECT_EQ(level->openedPanel(), c.panel);
    if (c.panel == Panel::Revive) {
        EXPECT_EQ(level->reviveOffered(), c.offered);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathTable,
    ::testing::Values(DeathCase{"first_death", GameMode::NORMAL, 0, Panel::Revive, 0},
                      DeathCase{"third_death", GameMode::NORMAL, 2, Panel::Revive, 2},
                      DeathCase{"fourth_death_normal", GameMode::NORMAL, 3, Panel::GameOver, -1},
                      DeathCase{"fourth_death_endless", GameMode::ENDLESS, 3, Panel::EndlessResult, -1},
                      DeathCase{"fourth_death_boss_mode", GameMode::BOSSMODE, 3, Panel::None, -1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelFlow, ADeathAfterTheWinOpensNoPanel) {
    winNow();
    // The win is already being prepared, so the panel that opens must be the win's and not the
    // revive offer.
    level->PlayerDie();
    seconds(3.1f);
    EXPECT_NE(level->openedPanel(), Panel::Revive);
    EXPECT_NE(level->openedPanel(), Panel::None);
}

TEST_F(LevelFlow, AWinWhileTheHeroLiesDeadWaitsForTheRevive) {
    level->levelConfig.listWave = {Wave(0, 0.f, {0.f})};
    level->NextWave();
    seconds(LevelController::kFirstWaveWait + 0.3f);
    auto enemies = alive(*level->currentWave);
    ASSERT_EQ(enemies.size(), 1u);
    // The order matters: the hero dies first, so the kill that clears the level finds him dead and
    // may not start the win.
    level->PlayerDie();
    enemies[0]->Die();
    EXPECT_FALSE(level->CheckPrepareWin());
    seconds(2.1f);
    EXPECT_EQ(level->openedPanel(), Panel::Revive);
    seconds(5.f);
    EXPECT_FALSE(level->CheckWin());
    // The revive itself must set the held win going, since no further kill will come to do it.
    level->Revive();
    EXPECT_TRUE(level->CheckPrepareWin());
    seconds(3.1f);
    EXPECT_TRUE(level->CheckWin());
}

TEST_F(LevelFlow, APlannedEnemyWithoutStonesGetsNoneAndTheCountAdvances) {
    // Keys are enemy indices. The first call takes entry 0; the second finds no entry 1, returns
    // an empty list and still moves indexEnemy to 2.
    level->dictStone = {{0, {"Stone/A"}}};
    EXPECT_EQ(level->GetStoneNextEnemy(), std::vector<std::string>{"Stone/A"});
    EXPECT_TRUE(level->GetStoneNextEnemy().empty());
    EXPECT_EQ(level->indexEnemy, 2);
    level->CollectStone(7);
    level->CollectStone(7);
    EXPECT_EQ(level->dictStoneDrop[7], 2);
}

} // namespace
} // namespace wave_test
