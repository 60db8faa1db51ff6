/*
 * Runs a component that sleeps for known times and checks how the profiler divides each frame
 * among phases. A scope opened inside another phase takes its time away from the outer one, so
 * phases do not count the same time twice. Nothing is recorded until the runtime's profiler is
 * enabled. Sleeps last at least as long as asked, so the measured times are checked against lower
 * bounds and against each other.
 */
#include "engine/core/Component.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Spends known times in its update, part of it inside a nested animation scope, and once in a
// while a long fixed step.
class Busy final : public Component {
public:
    int frame = 0;
    void update() override {
        sleepMs(2);
        // The scope lasts until the method returns, so the sleep below counts as animation and the
        // one above as update.
        FrameProfiler::Scope animation(FramePhase::Animation);
        sleepMs(3);
    }
    void fixedUpdate() override {
        // With frames of 0.02 s there is one fixed step per frame, so the long one falls in a
        // single frame of the ten: it shows in the maximum and hardly moves the median.
        if (++frame == 4) sleepMs(20);
    }
};

TEST(FrameProfiler, OffByDefaultAndRecordsNothing) {
    Runtime runtime;
    Object::create("busy").addComponent<Busy>();
    runtime.runFrames(3);
    EXPECT_EQ(runtime.profiler().frames(), 0u);
    EXPECT_EQ(runtime.profiler().summary(FramePhase::Update).frames, 0u);
}

TEST(FrameProfiler, TimesEachPhaseLeavingOutWhatIsNestedInIt) {
    Runtime runtime;
    Object::create("busy").addComponent<Busy>();
    runtime.profiler().setEnabled(true);
    for (int i = 0; i < 10; ++i) runtime.stepFrame(0.02);
    const FrameProfiler& profiler = runtime.profiler();
    ASSERT_EQ(profiler.frames(), 10u);

    const auto update = profiler.summary(FramePhase::Update);
    const auto animation = profiler.summary(FramePhase::Animation);
    const auto physics = profiler.summary(FramePhase::Physics);
    const auto frame = profiler.summary(FramePhase::Frame);
    EXPECT_EQ(update.frames, 10u);
    EXPECT_GE(update.median, 2.0);
    EXPECT_GE(animation.median, 3.0);
    // Were the nested animation counted in the update too, the two would add up past the frame.
    EXPECT_GE(frame.median, update.median + animation.median);
    EXPECT_GE(physics.max, 20.0) << "the one slow step";
    EXPECT_LE(physics.median, physics.p99);
    EXPECT_LE(physics.p99, physics.max);
    // The slow frame holds 20 ms of fixed step plus 2 and 3 ms of update and animation, at least
    // 25 ms together.
    EXPECT_GE(frame.max, 25.0);

    const std::string report = profiler.report();
    for (const char* phase : {"update", "physics", "contacts", "late update", "animation", "ui", "draw list", "frame"}) {
        EXPECT_NE(report.find(phase), std::string::npos) << phase;
    }
}

TEST(FrameProfiler, EnablingAgainStartsAFreshRun) {
    Runtime runtime;
    runtime.profiler().setEnabled(true);
    runtime.runFrames(4);
    runtime.profiler().setEnabled(false);
    runtime.runFrames(2);
    // Frames run while disabled are not counted, but the four from before can still be read.
    // Enabling again is what clears them.
    EXPECT_EQ(runtime.profiler().frames(), 4u);
    runtime.profiler().setEnabled(true);
    runtime.runFrames(1);
    EXPECT_EQ(runtime.profiler().frames(), 1u);
}

} // namespace
} // namespace engine
