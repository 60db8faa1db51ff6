#pragma once

#include "engine/core/FrameProfiler.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// A benchmark that ran its frames with runtime.profiler() enabled reports each phase's median,
// 99th percentile and maximum milliseconds as counters ("physics_p99" and so on).
inline void reportFramePhases(benchmark::State& state, const engine::FrameProfiler& profiler) {
    for (std::size_t i = 0; i < engine::FrameProfiler::kPhases; ++i) {
        const auto phase = static_cast<engine::FramePhase>(i);
        const engine::FrameProfiler::Summary s = profiler.summary(phase);
        std::string name = engine::FrameProfiler::name(phase);
        for (char& c : name) c = c == ' ' ? '_' : c;
        state.counters[name + "_median"] = s.median;
        state.counters[name + "_p99"] = s.p99;
        state.counters[name + "_max"] = s.max;
    }
}

} // namespace bench
