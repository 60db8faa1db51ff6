#include "bench/BattleFrameLoop.h"
#include "bench/BenchBattle.h"

#include <benchmark/benchmark.h>

// One frame of the level-1 battle with a hero, a full wave of 12 enemies (the game's own where
// their templates exist), 300 enemy bullets and 40 pickups on screen, its draw list included
// (headless, null backend).
namespace {

using bench::Battle;

void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    RunBattleFrames(state, battle.runtime);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

void BM_BattleFramePaced(benchmark::State& state) {
    Battle battle;
    RunBattleFrames(state, battle.runtime, FramePace::Game);
}
BENCHMARK(BM_BattleFramePaced)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

} // namespace
