// The battle's draw list against a floor that fills and sorts the same commands. The layer's
// side is RenderSystem::buildDrawList in the standard battle (and with a crowd of 3,000 enemy
// bullets, the argument); the floor writes the commands that build left, as plain records of a
// sprite pointer, placement, region and colours, into a reused array in submission order and
// sorts it by layer, order and submission as the list does. Both run right after a battle frame,
// so both find their memory as a frame leaves it. Reports both per frame and their ratio.
#include "bench/BenchBattle.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

struct PlainCommand {
    const engine::Sprite* sprite;
    engine::Vec2 center, size, uvMin, uvMax;
    float rotation;
    engine::Color color, additive;
    int layer, order;
    std::uint32_t flags;
};

class Floor {
public:
    void fill(const engine::DrawList& built) {
        source_.clear();
        for (const engine::DrawCommand& c : built.commands()) {
            const std::uint32_t flags = (c.flipX ? 1u : 0u) | (c.flipY ? 2u : 0u) | (c.sliced ? 4u : 0u) | (c.grey ? 8u : 0u);
            source_.push_back({c.sprite.get(), c.center, c.size, c.uvMin, c.uvMax, c.rotation, c.color, c.additive, c.layer,
                               c.order, flags});
        }
    }
    // One frame of the floor: the commands written in submission order, then sorted.
    void build() {
        commands_.clear();
        keys_.clear();
        for (const PlainCommand& c : source_) {
            keys_.push_back(static_cast<std::uint64_t>(std::clamp(c.layer, 0, 4095)) << 48 |
                            static_cast<std::uint64_t>(std::clamp(c.order, -32768, 32767) + 32768) << 32 |
                            static_cast<std::uint32_t>(commands_.size()));
            commands_.push_back(c);
        }
        std::sort(keys_.begin(), keys_.end());
        sorted_.clear();
        for (const std::uint64_t key : keys_) sorted_.push_back(commands_[static_cast<std::uint32_t>(key)]);
        benchmark::DoNotOptimize(sorted_.data());
    }

private:
    std::vector<PlainCommand> source_, commands_, sorted_;
    std::vector<std::uint64_t> keys_;
};

void BM_DrawListAgainstFloor(benchmark::State& state) {
    bench::Battle battle({.bullets = static_cast<int>(state.range(0))});
    auto& render = battle.runtime.system<engine::RenderSystem>();
    engine::DrawList list;
    Floor floor;
    double layerMs = 0.0, floorMs = 0.0;
    for (auto _ : state) {
        battle.runtime.stepFrame(1.0 / 60.0);
        auto begin = std::chrono::steady_clock::now();
        render.buildDrawList(list);
        const double layer = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        floor.fill(list);
        battle.runtime.stepFrame(1.0 / 60.0);
        begin = std::chrono::steady_clock::now();
        floor.build();
        floorMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        layerMs += layer;
        state.SetIterationTime(layer / 1000.0);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["layer_us"] = layerMs / frames * 1000.0;
    state.counters["floor_us"] = floorMs / frames * 1000.0;
    state.counters["ratio"] = layerMs / floorMs;
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_DrawListAgainstFloor)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

} // namespace
