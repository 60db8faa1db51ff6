/*
 * Times 200 copies of one 20-bone rig in two halves: advancing and posing them, then turning posed
 * ones into draw commands. The rig is written as JSON in memory and parsed once per benchmark run;
 * the copies are built from that one result, and each has its own skeleton and animation state. An
 * event counter local to the benchmark is written from the callbacks.
 */
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBones = 20;
constexpr int kSkeletons = 200;
constexpr float kFrame = 1.f / 60.f;

std::string boneName(int index) {
    std::string name(1, 'b');
    name += std::to_string(index);
    return name;
}

// A hero-sized rig: a spine of 4 with limbs of 4 hanging off it, every bone drawn, and a
// "run" that keys every bone's rotation and a third of their positions, with two events.
std::shared_ptr<const engine::SkeletonData> heroRig() {
    nlohmann::json bones = nlohmann::json::array();
    nlohmann::json timelines = nlohmann::json::object();
    bones.push_back({{"name", "b0"}, {"length", 0.3}, {"width", 0.2}, {"color", "#808080"}});
    for (int i = 1; i < kBones; ++i) {
        // b4, b8, b12 and b16 start the limbs and hang from b3; any other bone hangs from the one
        // before it, so b19 has b18 as parent.
        const int parent = i < 4 ? i - 1 : (i % 4 == 0 ? 3 : i - 1);
        bones.push_back({{"name", boneName(i)}, {"parent", boneName(parent)}, {"x", 0.3},
                         {"rotation", 15 * (i % 5)}, {"length", 0.3}, {"width", 0.1}, {"color", "#A0A0F0"}});
    }
    for (int i = 0; i < kBones; ++i) {
        nlohmann::json keys = nlohmann::json::array();
        // Five keys from 0 to 0.6 s; for b3 the values are -17, 23, -17, 23, -17. First and last
        // are equal, so the loop closes without a jump.
        for (int k = 0; k <= 4; ++k) keys.push_back({{"time", 0.15 * k}, {"value", (k % 2 ? 20 : -20) + i}});
        nlohmann::json bone = {{"rotate", keys}};
        // Seven bones, 0, 3, 6 and on to 18.
        if (i % 3 == 0) {
            bone["translate"] = nlohmann::json::array({{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 0.3}, {"x", 0.02}, {"y", 0.05}},
                                                       {{"time", 0.6}, {"x", 0}, {"y", 0}}});
        }
        timelines[boneName(i)] = bone;
    }
    const nlohmann::json file = {
        {"bones", bones},
        {"animations",
         {{"run",
           {{"duration", 0.6}, {"bones", timelines},
            {"events", nlohmann::json::array({{{"name", "step"}, {"time", 0.1}}, {{"name", "step"}, {"time", 0.4}}})}}}}}};
    return engine::SkeletonJson::parse(file, "bench_hero", "bench_hero.json");
}

struct Rig {
    explicit Rig(const std::shared_ptr<const engine::SkeletonData>& data) : skeleton(data), state(data) {}
    engine::Skeleton skeleton;
    engine::AnimationState state;
};

// The callbacks hold a reference to steps, so the caller must declare it before the rigs for it to
// outlive them.
std::vector<std::unique_ptr<Rig>> makeRigs(int& steps) {
    const auto data = heroRig();
    std::vector<std::unique_ptr<Rig>> rigs;
    for (int i = 0; i < kSkeletons; ++i) {
        auto rig = std::make_unique<Rig>(data);
        // Offsets run from 0 to 0.597 s (199 * 0.003), just inside the 0.6 s run, so the rigs are
        // spread over one whole cycle.
        rig->state.setAnimation(0, "run", true)->setTrackTime(0.003f * static_cast<float>(i));
        rig->state.onEvent.add(&steps, [&steps](engine::TrackEntry&, const engine::Event&) { ++steps; });
        rigs.push_back(std::move(rig));
    }
    return rigs;
}

// What the world component does per skeleton each frame: advance, pose, world transforms.
void BM_UpdateSkeletons(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    int steps = 0;
    auto rigs = makeRigs(steps);
    for (auto _ : state) {
        for (auto& rig : rigs) {
            // The order matters: the pose is taken from the time just advanced, and the world
            // transforms from that pose.
            rig->state.update(kFrame);
            rig->state.apply(rig->skeleton);
            rig->skeleton.updateWorldTransform();
        }
    }
    benchmark::DoNotOptimize(steps);
    state.counters["skeletons"] = kSkeletons;
    state.counters["bones"] = kBones;
}
BENCHMARK(BM_UpdateSkeletons)->Unit(benchmark::kMicrosecond);

// Turning the posed skeletons into draw commands, as the renderer asks each frame.
void BM_DrawSkeletons(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    int steps = 0;
    auto rigs = makeRigs(steps);
    std::vector<engine::SkeletonDrawer> drawers(rigs.size());
    for (auto& rig : rigs) {
        rig->state.apply(rig->skeleton);
        rig->skeleton.updateWorldTransform();
    }
    // 72 pixels to a unit around the centre of a 1280x720 screen: (1, 1) lands on (712, 432).
    const std::function<engine::Vec2(engine::Vec3)> toScreen = [](engine::Vec3 p) { return engine::Vec2{p.x * 72.f + 640.f, p.y * 72.f + 360.f}; };
    const engine::Transform::Matrix owner = engine::Transform::Matrix::identity();
    engine::DrawList list;
    for (auto _ : state) {
        // Without this the list would grow with every pass; with it, the size read after the loop
        // is that of one pass.
        list.clear();
        for (std::size_t i = 0; i < rigs.size(); ++i) drawers[i].append(rigs[i]->skeleton, owner, {list, toScreen, 72.f});
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["quads"] = static_cast<double>(list.size());
}
BENCHMARK(BM_DrawSkeletons)->Unit(benchmark::kMicrosecond);

} // namespace
