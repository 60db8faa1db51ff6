#pragma once

#include "battle/bullets/VlyBulletManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

// One 60 Hz battle frame per iteration, its draw list included; reports what the last frame drew
// and the bullets still flying.
inline void RunBattleFrames(benchmark::State& state, engine::Runtime& runtime) {
    auto& render = runtime.system<engine::RenderSystem>();
    engine::DrawList list;
    for (auto _ : state) {
        runtime.stepFrame(1.0 / 60.0);
        render.buildDrawList(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["drawn"] = static_cast<double>(list.size());
    state.counters["bullets"] = static_cast<double>(VlyBulletManager::instance().liveCount());
}
