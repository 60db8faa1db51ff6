#pragma once

#include "battle/bullets/VlyBulletManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

// One 60 Hz battle frame per iteration; the frame builds its draw list as the game's does (the
// render system's draw with the null backend), so it is not built a second time here. Reports
// what the last frame drew and the bullets still flying.
inline void RunBattleFrames(benchmark::State& state, engine::Runtime& runtime) {
    const auto& render = runtime.system<engine::RenderSystem>();
    for (auto _ : state) {
        runtime.stepFrame(1.0 / 60.0);
        benchmark::DoNotOptimize(render.drawList().commands().data());
    }
    state.counters["drawn"] = static_cast<double>(render.drawList().size());
    state.counters["bullets"] = static_cast<double>(VlyBulletManager::instance().liveCount());
}
