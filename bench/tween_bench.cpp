/*
 * Measures how long one TweenSystem update takes with many tweens running, for position moves and
 * for plain float values. Each benchmark builds its tweens in a fresh Runtime, steps that runtime
 * once, then times repeated update() calls on the current tween system and reports the time per
 * tween.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Object;
namespace Tweens = engine::Tweens;

// Time per tween per frame, reported as "per_tween".
void reportPerTween(benchmark::State& state, int tweens) {
    // kIsRate divides the count by the elapsed time and kInvert turns the result over, giving
    // seconds per tween: 1,000 iterations over 10,000 tweens divide the time by 10 million.
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * tweens,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One tween system pass over `count` endless move tweens, on root objects or on children of
// a moved parent (where writing a world position goes through the parent's inverse).
void advanceMoves(benchmark::State& state, bool nested) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    Object& parent = Object::create("parent");
    parent.transform().setPosition({3.f, 1.f, 0.f});
    for (int i = 0; i < count; ++i) {
        Object& o = Object::create("o", nested ? &parent : nullptr);
        // Endless loops keep the load at count tweens however long the timing runs. Durations go
        // from 1.0 to 1.6, so the turns are spread out.
        Tweens::move(o, {static_cast<float>(i % 100), 5.f, 0.f}, 1.f + (i % 7) * 0.1f)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
    // This frame runs before the timed loop, so start-up work done in it isn't measured.
    runtime.step();
    auto& system = engine::TweenSystem::current();
    for (auto _ : state) system.update();
    reportPerTween(state, count);
}

void BM_AdvanceMoveTweens(benchmark::State& state) { advanceMoves(state, false); }
void BM_AdvanceNestedMoveTweens(benchmark::State& state) { advanceMoves(state, true); }

void BM_AdvanceValueTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    float sink = 0.f;
    for (int i = 0; i < count; ++i) {
        Tweens::value(0.f, 1.f, 2.f, [&sink](float v) { sink += v; }).setLoops(-1);
    }
    runtime.step();
    auto& system = engine::TweenSystem::current();
    for (auto _ : state) system.update();
    benchmark::DoNotOptimize(sink);
    reportPerTween(state, count);
}

BENCHMARK(BM_AdvanceMoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvanceNestedMoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvanceValueTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
