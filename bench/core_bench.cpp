/*
 * Times whole engine frames under two loads: many objects that each bump counters, and one host
 * holding many suspended routines. Each benchmark fills a fresh runtime, steps one untimed frame,
 * then times steps of 0.02 s. Items processed are iterations times the load's count.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker final : public engine::Component {
public:
    int updates = 0;
    int fixed = 0;
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixed; }
};

engine::Routine waitForever() {
    // At 0.02 s a frame, 1000 s spans 50,000 frames, so nearly every frame finds the routine still
    // waiting.
    for (;;) co_await engine::Wait::seconds(1000.0);
}

// One frame with exactly one physics step, so every component gets update and fixedUpdate.
void BM_FrameWithTickingObjects(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::Object::create("ticker").addComponent<Ticker>();
    // Keeps first-frame costs out of the timed loop.
    runtime.stepFrame(0.02);
    for (auto _ : state) runtime.stepFrame(0.02);
    state.SetItemsProcessed(state.iterations() * count);
    // Count times iterations over measured time, inverted to seconds per component: 1000
    // components in a 50 us frame give 5e-8, or 50 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithTickingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    auto& host = engine::Object::create("host").addComponent<Ticker>();
    for (int i = 0; i < count; ++i) host.startRoutine(waitForever());
    runtime.stepFrame(0.02);
    for (auto _ : state) runtime.stepFrame(0.02);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
