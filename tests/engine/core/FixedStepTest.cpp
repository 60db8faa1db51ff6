/*
 * Drives the runtime with frames of chosen length and checks how many fixed steps and updates
 * result, and what the global time values read afterwards. Scaled frame time builds up and is
 * spent in fixed steps of 0.02 s, with the remainder carried into later frames; updates come once
 * a frame regardless. The time values are static but belong to the current runtime, so a runtime
 * has to exist before they are set.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

class StepCounter final : public engine::Component {
public:
    int fixed = 0;
    int updates = 0;
    float lastFixedDelta = 0.f;
    void fixedUpdate() override {
        ++fixed;
        // Inside a fixed step the delta reads as the step's length and not the frame's, which is
        // why it is recorded here.
        lastFixedDelta = engine::Time::deltaTime();
    }
    void update() override { ++updates; }
};

struct StepCase {
    double frameTime;
    float timeScale;
    int frames;
    int expectedSteps;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.frames << " frames of " << c.frameTime << " s at scale " << c.timeScale;
}


class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, CountMatchesScaledTime) {
    const auto& c = GetParam();
    engine::RuntimeOptions options;
    // 0.3 s of frame time would need 15 steps of 0.02 s, but the limit lets 10 run.
    options.maxFixedStepsPerFrame = 10;
    engine::Runtime runtime(options);
    auto& counter = engine::Object::create("c").addComponent<StepCounter>();
    // Must come after the runtime is built, because a new runtime puts the scale back to 1.
    engine::Time::setTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) runtime.stepFrame(c.frameTime);
    EXPECT_EQ(counter.fixed, c.expectedSteps);
    EXPECT_EQ(counter.updates, c.frames);
    // The paused case runs no fixed step, so there is no recorded delta to compare.
    if (counter.fixed > 0) {
        EXPECT_FLOAT_EQ(counter.lastFixedDelta, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Core, FixedSteps,
                         ::testing::Values(StepCase{1.0 / 60, 1.f, 60, 50},  // 1 s at 60 fps
                                           StepCase{1.0 / 30, 1.f, 30, 50},  // 1 s at 30 fps
                                           StepCase{0.02, 1.f, 10, 10},      // exactly one per frame
                                           StepCase{0.02, 0.5f, 10, 5},      // half speed
                                           StepCase{0.02, 2.f, 10, 20},      // double speed
                                           StepCase{1.0 / 60, 0.f, 60, 0},   // paused: no physics
                                           StepCase{0.3, 1.f, 1, 10},        // long frame hits the cap
                                           StepCase{2.0, 1.f, 2, 20}));      // stalls are clipped, never snowball

TEST(Time, ScaledAndUnscaledClocks) {
    engine::Runtime runtime;
    engine::Time::setTimeScale(0.f);
    runtime.stepFrame(0.5);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.f);
    // Scale zero stops the scaled clock, while the unscaled one takes the full 0.5 s and the frame
    // is still counted.
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 0.5);
    EXPECT_EQ(engine::Time::frameCount(), 1);
    engine::Time::setTimeScale(1.f);
    runtime.stepFrame(0.1);
    // 0.1 and not 0.6: the half second that passed at scale zero is not made up later.
    EXPECT_NEAR(engine::Time::time(), 0.1f, 1e-6f);
}

TEST(Time, ANewRuntimeStartsTheClockAgain) {
    {
        engine::Runtime runtime;
        engine::Time::setTimeScale(0.25f);
        // Leaves a changed scale and three counted frames behind, which the second runtime must
        // not inherit.
        runtime.runFrames(3);
    }
    engine::Runtime runtime;
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

} // namespace
