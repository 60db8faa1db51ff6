#pragma once

#include "battle/bullets/VlyBulletManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

// How the frames follow one another: back to back, every cache warm from the frame before; or
// paced as the game paces them, 16 ms apart, each frame finding its caches as a pause of the
// game's length (and other programs' work in it) left them. Paced frames register with
// UseManualTime, so the pauses are not counted.
enum class FramePace { BackToBack, Game };

// What the last frame drew and the bullets still flying.
inline void ReportBattleScene(benchmark::State& state, const engine::RenderSystem& render) {
    state.counters["drawn"] = static_cast<double>(render.drawList().size());
    state.counters["bullets"] = static_cast<double>(VlyBulletManager::instance().liveCount());
}

// Battle frames, each timed on its own by `frame` (which steps the runtime and may keep the
// scene in shape): the mean comes with the median, the 99th percentile and the longest frame,
// in milliseconds, since a crowded scene is judged by its worst frames, and with the bullets
// flying on average, which shows the crowd was held.
template <typename Frame>
void RunTimedBattleFrames(benchmark::State& state, engine::Runtime& runtime, Frame&& frame,
                          FramePace pace = FramePace::BackToBack) {
    const auto& render = runtime.system<engine::RenderSystem>();
    std::vector<double> ms;
    double bullets = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        frame();
        const auto elapsed = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        ms.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
        benchmark::DoNotOptimize(render.drawList().commands().data());
        bullets += static_cast<double>(VlyBulletManager::instance().liveCount());
        if (pace == FramePace::Game) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (ms.empty()) return;
    state.counters["bullets_mean"] = bullets / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    ReportBattleScene(state, render);
}

// One 60 Hz battle frame per iteration; the frame builds its draw list as the game's does (the
// render system's draw with the null backend), so it is not built a second time here.
inline void RunBattleFrames(benchmark::State& state, engine::Runtime& runtime, FramePace pace = FramePace::BackToBack) {
    RunTimedBattleFrames(state, runtime, [&runtime] { runtime.stepFrame(1.0 / 60.0); }, pace);
}
