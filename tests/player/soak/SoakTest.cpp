#include "battle/bullets/VlyBulletManager.h"
#include "battle/world/LevelController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "foundation/core/enums/EnumNames.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace test_player {
namespace {

constexpr double kLevelSeconds = 90.0;
// The soak plays at a phone's 30 frames a second and draws one frame a second: the game's logic
// runs in full while the debug build's drawing, which costs most of a frame, stays affordable.
constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kDrawEvery = 30;
constexpr int kEndlessWaves = 200;
// The soak proves the battle's machinery, not its balance: the new player's hero hits as hard
// as one with end-game equipment, so that it clears any level's waves.
constexpr int kMight = 5000;
// Game time without a kill, a hurt enemy, a new enemy or a new wave after which a wave counts as
// one that cannot end: the invulnerable hero fights all the while.
constexpr double kStuckSeconds = 40.0;
constexpr LEVEL_DIFFICULT kDifficulties[] = {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL,
                                             LEVEL_DIFFICULT::EPIC};

// Watches a battle for a wave that makes no progress and keeps the object counts at each wave.
class SoakWatch {
public:
    struct Counts {
        int wave = 0;
        std::size_t components = 0;
        std::size_t bulletSlots = 0;
    };

    // Fed once a frame; false once the battle stood still for too long.
    bool progressing(const BattleView& v, double now) {
        long health = 0;
        for (const FighterView& e : v.enemies) health += e.hp;
        const Progress p{v.wavesStarted + v.endlessWave, v.waveKilled, static_cast<int>(v.enemies.size()), health};
        if (p != last_ || v.panel != Panel::None || v.won) {
            if (p.wave != last_.wave) counts.push_back(Sample(p.wave));
            last_ = p;
            since_ = now;
        }
        return now - since_ < kStuckSeconds;
    }

    static std::string Describe(const BattleView& v) {
        std::ostringstream out;
        out << "wave " << (v.endlessWave ? v.endlessWave : v.wavesStarted) << (v.waveActive ? " (fighting)" : " (waiting for the hero)")
            << ": " << v.waveKilled << " of " << v.waveEnemies << " killed, " << v.enemies.size() << " on the field";
        for (const FighterView& e : v.enemies) out << " [x " << e.position.x << " y " << e.position.y << " hp " << e.hp << "]";
        out << ", hero at x " << v.hero.position.x << ", borders " << v.borderLeft << ".." << v.borderRight;
        return out.str();
    }

    std::vector<Counts> counts;

private:
    struct Progress {
        int wave = -1;
        int killed = 0;
        int onField = 0;
        // The field's health: a boss worn down over many blows is progress.
        long health = 0;
        bool operator!=(const Progress& o) const {
            return wave != o.wave || killed != o.killed || onField != o.onField || health != o.health;
        }
    };
    static Counts Sample(int wave) {
        return {wave, engine::Runtime::current().liveComponentCount(), VlyBulletManager::instance().slotCount()};
    }
    Progress last_;
    double since_ = 0.0;
};

std::string Errors(const engine::LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) out += "\n  " + line.text;
    }
    return out;
}

class LevelSoak : public ::testing::TestWithParam<int> {};

TEST_P(LevelSoak, EveryDifficultyPlaysNinetySecondsCleanly) {
    const int level = GetParam();
    // One game for the level's four battles, each loading the battle scene afresh, as a replay does.
    PlayerGame game(static_cast<std::uint32_t>(level), kFrameSeconds);
    game.runtime().system<engine::RenderSystem>().setDrawInterval(kDrawEvery);
    for (LEVEL_DIFFICULT difficult : kDifficulties) {
        SCOPED_TRACE("level " + std::to_string(level) + " " + std::string(enumName(difficult)));
        engine::LogCapture log;
        TestPlayer player(game);
        player.setInvulnerable(true);
        player.setMight(kMight);
        game.startBattle({level, difficult});
        SoakWatch watch;
        const double start = engine::Time::timeAsDouble();
        bool stuck = false;
        while (engine::Time::timeAsDouble() - start < kLevelSeconds) {
            const BattleView v = player.view();
            // A won level ends the soak early: its panels are the other tests' business.
            if (v.won || v.panel != Panel::None) break;
            if (!watch.progressing(v, engine::Time::timeAsDouble())) {
                stuck = true;
                ADD_FAILURE() << "a wave that cannot end: " << SoakWatch::Describe(v);
                break;
            }
            player.play(Tactic::Fight);
        }
        player.move(0);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << Errors(log);
        if (stuck) return;
    }
}

// Every level is its own test, so that a test run spreads them over its jobs.
std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= LevelController::kLastLevel; ++level) levels.push_back(level);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSoak, ::testing::ValuesIn(ShippedLevels()));

TEST(EndlessSoak, TwoHundredWavesEndAndLeaveNothingBehind) {
    engine::LogCapture log;
    PlayerGame game(200, kFrameSeconds);
    game.runtime().system<engine::RenderSystem>().setDrawInterval(kDrawEvery);
    TestPlayer player(game);
    player.setInvulnerable(true);
    player.setMight(kMight);
    game.startBattle({1, LEVEL_DIFFICULT::NORMAL, true});
    SoakWatch watch;
    while (player.view().endlessWave <= kEndlessWaves) {
        const BattleView v = player.view();
        ASSERT_TRUE(watch.progressing(v, engine::Time::timeAsDouble())) << "a wave that cannot end: " << SoakWatch::Describe(v);
        ASSERT_EQ(v.panel, Panel::None);
        player.play(Tactic::Fight);
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << Errors(log);
    // Pools and objects settle once every kind of wave has come round: the second hundred
    // waves end with no more than the first hundred left, give or take a wave's worth.
    ASSERT_GE(watch.counts.size(), static_cast<std::size_t>(kEndlessWaves));
    const auto at = [&](int wave) {
        return *std::find_if(watch.counts.begin(), watch.counts.end(), [wave](const auto& c) { return c.wave >= wave; });
    };
    const SoakWatch::Counts middle = at(kEndlessWaves / 2), end = at(kEndlessWaves);
    EXPECT_LE(end.components, middle.components + std::max<std::size_t>(100, middle.components / 20))
        << "components at wave " << middle.wave << ": " << middle.components << ", at wave " << end.wave << ": "
        << end.components;
    EXPECT_LE(end.bulletSlots, middle.bulletSlots + 50)
        << "bullet slots at wave " << middle.wave << ": " << middle.bulletSlots << ", at wave " << end.wave << ": "
        << end.bulletSlots;
}

} // namespace
} // namespace test_player
