#pragma once

#include "battle/bullets/VlyBulletManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

// How the frames follow one another: back to back, every cache warm from the frame before; or
// paced as the game paces them, 16 ms apart, each frame finding its caches as a pause of the
// game's length (and other programs' work in it) left them. Paced frames register with
// UseManualTime, so the pauses are not counted.
enum class FramePace { BackToBack, Game };

// One 60 Hz battle frame per iteration; the frame builds its draw list as the game's does (the
// render system's draw with the null backend), so it is not built a second time here. Reports
// the median, 99th percentile and maximum frame in milliseconds beside the mean, what the last
// frame drew and the bullets still flying.
inline void RunBattleFrames(benchmark::State& state, engine::Runtime& runtime, FramePace pace = FramePace::BackToBack) {
    using Clock = std::chrono::steady_clock;
    const auto& render = runtime.system<engine::RenderSystem>();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        runtime.stepFrame(1.0 / 60.0);
        benchmark::DoNotOptimize(render.drawList().commands().data());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000.0);
        if (pace == FramePace::Game) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double q) { return frames[static_cast<std::size_t>(q * static_cast<double>(frames.size() - 1))]; };
    if (!frames.empty()) {
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = frames.back();
    }
    state.counters["drawn"] = static_cast<double>(render.drawList().size());
    state.counters["bullets"] = static_cast<double>(VlyBulletManager::instance().liveCount());
}
