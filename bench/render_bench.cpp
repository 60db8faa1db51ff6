#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A battle's worth of sprites on screen, spread over sorting layers and orders, a quarter
// of them under mirrored holders as heroes' parts are, gathered, projected and sorted once
// per iteration. The second argument is how many in 100 are turned (effects, bullets);
// 100 is the worst case.
void BM_BuildDrawList(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Runtime runtime;
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    const char* layers[] = {"Background", "Ground", "Character", "Effect"};
    for (const char* l : layers) engine::SortingLayers::define(l);
    engine::Sprite square;
    square.name = "bench_square";
    auto sprite = engine::Sprites::add(square);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.5f);
    std::uniform_int_distribution<int> layer(0, 3), order(-10, 10);
    engine::Object* parent = nullptr;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        if (i % 4 == 0) {
            parent = &engine::Object::create("holder");
            parent->transform().setPosition({x(rng), y(rng), 0});
            parent->transform().setLocalScale({-1, 1, 1});
        }
        engine::Object& o = engine::Object::create("sprite", i % 4 == 0 ? nullptr : parent);
        o.transform().setLocalPosition({x(rng) * 0.1f, y(rng) * 0.1f, 0});
        if (i % 100 < state.range(1)) o.transform().setRotationZ(static_cast<float>(1 + i % 89));
        auto& r = o.addComponent<engine::SpriteRenderer>(sprite);
        r.setSortingLayerName(layers[layer(rng)]);
        r.sortingOrder = order(rng);
    }
    auto& render = runtime.system<engine::RenderSystem>();
    engine::DrawList list;
    for (auto _ : state) {
        render.buildDrawList(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["drawn"] = static_cast<double>(list.size());
}
BENCHMARK(BM_BuildDrawList)->Args({2000, 25})->Args({2000, 100})->Unit(benchmark::kMicrosecond);

} // namespace
