/*
 * Tests the clock inside a wave: when enemies spawn, how kills move the clock forward, and how one
 * wave hands over to the next. The clock, timeStartWave, begins at minus the wave's delay and
 * counts up in game time, and entries spawn against it. Tests start a level through start(), step
 * frames, and read the stub enemies' spawn log.
 */
#include "WaveFixture.h"

namespace wave_test {
namespace {

class WaveClock : public WaveScene {
protected:
    WaveController& start(std::vector<WaveData> waves) {
        level->levelConfig.listWave = std::move(waves);
        level->NextWave();
        // One 0.02 s frame past the first wait, so the wave exists but has hardly begun.
        seconds(LevelController::kFirstWaveWait + 0.02f);
        EXPECT_TRUE(level->currentWave);
        return *level->currentWave;
    }
};

TEST_F(WaveClock, EqualTimesSpawnOnConsecutiveFramesAfterTheDelay) {
    WaveController& wave = start({Wave(0, 2.f, {0.f, 0.f, 5.f})});
    EXPECT_TRUE(wave.isActive);
    // With a delay of 2 the clock starts at -2, and one frame later it is still well below -1.5.
    EXPECT_LT(wave.timeStartWave, -1.5f);
    clockTo(wave, 5.5f);
    ASSERT_EQ(spawns.size(), 3u);
    // Two entries due at the same time must not share a frame; one is taken per frame.
    EXPECT_EQ(spawns[1].frame, spawns[0].frame + 1);
    // Each enemy comes 0.2 s after its entry's time is reached; the clock stops once the last
    // one is scheduled.
    EXPECT_NEAR(spawns[0].clock, WaveController::kSpawnDelay, 0.05f);
    EXPECT_NEAR(spawns[2].clock, 5.f, 0.03f);
}

struct JumpCase {
    const char* name;
    float killAt;
    float clockAfter; // where the clock stands right after the kill
};

class EarlyClear : public WaveClock, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(EarlyClear, AnEmptyFieldJumpsTheClockToOneSecondBeforeTheNextEnemy) {
    const JumpCase& c = GetParam();
    // The second entry at 6 s is what the clock can jump towards; until then only one enemy is on
    // the field.
    WaveController& wave = start({Wave(0, 0.f, {0.f, 6.f})});
    clockTo(wave, c.killAt);
    ASSERT_EQ(alive(wave).size(), 1u);
    alive(wave)[0]->Die();
    // Read with no frame in between, so the kill itself moves the clock.
    EXPECT_NEAR(wave.timeStartWave, c.clockAfter, 0.03f);
    EXPECT_EQ(wave.numberKilledEnemy, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyClear,
                         ::testing::Values(JumpCase{"jumps_from_1_2_to_5", 1.2f, 5.f},
                                           JumpCase{"no_jump_past_5", 5.5f, 5.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WaveClock, TheLastKillStartsTheNextWaveWhichWaitsForTheHero) {
    WaveData second = Wave(1, 0.f, {0.f});
    // Borders are relative to the wave's position: 20 + 10 = 30 on the right and 20 - 10 = 10 on
    // the left.
    second.pos = {20.f, 0.f, 0.f};
    WaveController& first = start({Wave(0, 0.f, {0.f}), second});
    seconds(0.3f);
    ASSERT_EQ(alive(first).size(), 1u);
    alive(first)[0]->Die();
    frames(1);
    WaveController* next = level->currentWave.get();
    ASSERT_NE(next, &first);
    EXPECT_FALSE(first.object().activeSelf());
    EXPECT_FALSE(next->isActive);
    EXPECT_FLOAT_EQ(level->borderR, 30.f);
    // The right border opens at once so the hero can walk on, but the left one stays until the
    // wave is activated.
    EXPECT_FLOAT_EQ(level->borderL, -10.f);
    seconds(2.f);
    // Two seconds without a spawn show that the waiting wave's clock stands still.
    EXPECT_EQ(spawns.size(), 1u);
    next->ActiveWave();
    EXPECT_FLOAT_EQ(level->borderL, 10.f);
    seconds(0.3f);
    EXPECT_EQ(spawns.size(), 2u);
}

TEST_F(WaveClock, AKillReportedTwiceCountsOnce) {
    // The entry at 9 s keeps the wave open, and the second enemy keeps the field from being empty.
    WaveController& wave = start({Wave(0, 0.f, {0.f, 0.f, 9.f})});
    seconds(0.3f);
    ASSERT_EQ(alive(wave).size(), 2u);
    StubEnemy* enemy = alive(wave)[0];
    wave.KillEnemy(*enemy);
    wave.KillEnemy(*enemy);
    EXPECT_EQ(wave.numberKilledEnemy, 1);
    EXPECT_EQ(alive(wave).size(), 1u);
}

TEST_F(WaveClock, AWaveWithoutEnemiesMovesOnToTheNext) {
    WaveController& first = start({Wave(0, 0.f, {}), Wave(1, 0.f, {0.f})});
    frames(2);
    EXPECT_NE(level->currentWave.get(), &first);
    // The index already points past the wave in play: two waves taken, so 2.
    EXPECT_EQ(level->indexWave, 2);
}

TEST_F(WaveClock, NothingMovesWhileTheTimeScaleIsZero) {
    WaveController& wave = start({Wave(0, 1.f, {0.f})});
    const float clock = wave.timeStartWave;
    engine::Time::setTimeScale(0.f);
    // Three seconds would cover both the 1 s delay and the spawn at normal speed.
    seconds(3.f);
    EXPECT_FLOAT_EQ(wave.timeStartWave, clock);
    EXPECT_TRUE(spawns.empty());
    engine::Time::setTimeScale(1.f);
}

TEST_F(WaveClock, EachEnemyTakesItsPlannedStones) {
    level->dictStone = {{1, {"Stone/A", "Stone/B"}}};
    WaveController& wave = start({Wave(0, 0.f, {0.f, 0.f, 0.f})});
    seconds(0.4f);
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_TRUE(spawns[0].stones.empty());
    EXPECT_EQ(spawns[1].stones, (std::vector<std::string>{"Stone/A", "Stone/B"}));
    EXPECT_TRUE(spawns[2].stones.empty());
    EXPECT_EQ(level->indexEnemy, 3);
    // The level counts enemies across waves and the wave counts its own; in a first wave both
    // reach 3.
    EXPECT_EQ(wave.indexEnemy, 3);
}

} // namespace
} // namespace wave_test
