#include "bench/ResidentMemory.h"
#include "engine/core/CommandLine.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlApp.h"
#include "foundation/data/GameDatabase.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

// Whole battles played by the scripted test player in the headless runtime (null backend, the
// draw lists built as in the window).
namespace {

using test_player::BattleChoice;
using test_player::BattleView;
using test_player::Panel;
using test_player::PlayerGame;
using test_player::Tactic;
using test_player::TestPlayer;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU seconds of the calling thread: on a shared machine the wall clock also counts the time
// other programs held the core.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Level 1 on NORMAL from its first frame to the end panel: game seconds per wall second.
void BM_Level1Battle(benchmark::State& state) {
    double game = 0.0, wall = 0.0, cpu = 0.0;
    bool won = true;
    for (auto _ : state) {
        PlayerGame session(1);
        TestPlayer player(session);
        session.startBattle({1, LEVEL_DIFFICULT::NORMAL});
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        won = player.playUntil([](const BattleView& v) { return v.panel == Panel::CardPick || v.panel == Panel::Victory; },
                               300.0, Tactic::Fight) &&
              won;
        wall += Seconds(Clock::now() - start);
        cpu += ThreadCpuSeconds() - cpuStart;
        game += player.playedSeconds();
    }
    state.counters["game_s_per_wall_s"] = game / wall;
    state.counters["game_s_per_cpu_s"] = game / cpu;
    state.counters["battle_game_s"] = game / static_cast<double>(state.iterations());
    if (!won) state.SkipWithError("the level was not won");
}
BENCHMARK(BM_Level1Battle)->Unit(benchmark::kMillisecond)->Iterations(3);

// A level on EPIC (argument 0: the level with the most enemies), 90 s of play by an invulnerable
// hero (the soak's): the cost of every frame, its median, 99th percentile and maximum in
// milliseconds, and the frame (counted from the battle's start) that cost the most.
void BM_HeaviestLevelFrames(benchmark::State& state) {
    std::vector<double> costs;
    int level = static_cast<int>(state.range(0));
    std::size_t slowest = 0;
    for (auto _ : state) {
        PlayerGame session(40);
        int most = -1;
        for (const LevelConfig& config : GameDatabase::Instance().levelConfigManager.listLevel) {
            if (state.range(0) == 0 && config.TotalEnemy() > most) {
                most = config.TotalEnemy();
                level = config.level;
            }
        }
        TestPlayer player(session);
        player.setInvulnerable(true);
        session.startBattle({level, LEVEL_DIFFICULT::EPIC});
        costs.clear();
        while (player.playedSeconds() < 90.0) {
            const auto start = Clock::now();
            player.play(Tactic::Fight);
            costs.push_back(Seconds(Clock::now() - start) * 1000.0);
        }
    }
    slowest = static_cast<std::size_t>(std::max_element(costs.begin(), costs.end()) - costs.begin());
    std::sort(costs.begin(), costs.end());
    const auto at = [&](double q) { return costs[static_cast<std::size_t>(q * static_cast<double>(costs.size() - 1))]; };
    state.counters["level"] = level;
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = costs.back();
    state.counters["max_frame"] = static_cast<double>(slowest);
}
// The level with the most enemies, and the boss levels (the last one has all three bosses).
BENCHMARK(BM_HeaviestLevelFrames)->Arg(0)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);

// The main thread's time in the preference store during play, frame by frame: argument 0 is 90 s
// of level 40 on EPIC, 1 is 300 s of the endless mode; the hero is invulnerable. Reports the
// maximum and the 99.9th percentile over the frames that called the store (the per-hit quest
// counters, the save points), and how many did.
void BM_StoreInPlay(benchmark::State& state) {
    const bool endless = state.range(0) == 1;
    std::vector<double> calls;
    for (auto _ : state) {
        PlayerGame session(40);
        TestPlayer player(session);
        player.setInvulnerable(true);
        session.startBattle(endless ? BattleChoice{1, LEVEL_DIFFICULT::NORMAL, true} : BattleChoice{40, LEVEL_DIFFICULT::EPIC});
        engine::FrameProfiler& profiler = session.runtime().profiler();
        profiler.setEnabled(true);
        const double seconds = endless ? 300.0 : 90.0;
        while (player.playedSeconds() < seconds) player.play(Tactic::Fight);
        calls.clear();
        for (const double ms : profiler.samples(engine::FramePhase::Store)) {
            if (ms > 0.0) calls.push_back(ms);
        }
        profiler.setEnabled(false);
    }
    if (calls.empty()) {
        state.SkipWithError("no frame called the store");
        return;
    }
    std::sort(calls.begin(), calls.end());
    const auto at = [&](double q) { return calls[static_cast<std::size_t>(q * static_cast<double>(calls.size() - 1))]; };
    state.counters["store_frames"] = static_cast<double>(calls.size());
    state.counters["store_median_ms"] = at(0.5);
    state.counters["store_p999_ms"] = at(0.999);
    state.counters["store_max_ms"] = calls.back();
}
BENCHMARK(BM_StoreInPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten minutes of game time of the endless mode in a 1280x720 window (it needs a display: run
// under xvfb-run), the hero kept whole: the resident memory after one minute, after five and at
// the end. Frames are not paced, so it takes less than ten minutes of wall time.
void BM_EndlessWindowMemory(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run it under xvfb-run");
        return;
    }
    for (auto _ : state) {
        PlayerGame session(600);
        constexpr engine::CommandLine::Option options[] = {{"--window", engine::CommandLine::Kind::Text, "WxH", ""}};
        const char* argv[] = {"zorvex_heroes", "--window", "1280x720"};
        if (!engine::SdlApp::configure(session.runtime(), engine::CommandLine(3, argv, options))) {
            state.SkipWithError("no window");
            return;
        }
        TestPlayer player(session);
        player.setInvulnerable(true);
        session.startBattle({1, LEVEL_DIFFICULT::NORMAL, true});
        for (double minute : {1.0, 5.0, 10.0}) {
            while (player.playedSeconds() < minute * 60.0) player.play(Tactic::Fight);
            state.counters["rss_mib_" + std::to_string(static_cast<int>(minute)) + "min"] = bench::residentMiB();
        }
        state.counters["endless_wave"] = player.view().endlessWave;
    }
}
BENCHMARK(BM_EndlessWindowMemory)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
