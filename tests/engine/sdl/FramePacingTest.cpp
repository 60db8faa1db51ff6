#include "engine/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A frame loop on a display that shows a new picture every 1/refresh s: each frame works for
// `work`, presents (the present waits for the next refresh), then sleeps as the platform's
// pacing does, in whole milliseconds past the end of the wait. The frames per second it settles at.
double SettledRate(int target, double refresh, double work) {
    const double period = 1.0 / refresh;
    double t = 0.0;
    double firstCounted = 0.0;
    constexpr int kFrames = 600;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == 100) firstCounted = t;
        const double start = t;
        t = std::ceil((t + work) / period - 1e-9) * period;
        const double remaining = engine::SdlPlatform::waitUntil(start, t, target, refresh) - t;
        if (remaining > 0.0) t += std::ceil(remaining * 1000.0) / 1000.0;
    }
    return (kFrames - 100) / (t - firstCounted);
}

struct PacingCase {
    double refresh;
    double expected;
};

TEST(FramePacing, VsyncHoldsTheTargetOnEveryCommonRefreshRate) {
    // 60 fps asked: the displays that can show it exactly do; a 144 Hz one shows every other
    // refresh (72), never fewer frames than asked while a frame works for less than half a refresh.
    for (const PacingCase c : {PacingCase{60.0, 60.0}, PacingCase{120.0, 60.0}, PacingCase{144.0, 72.0},
                               PacingCase{240.0, 60.0}}) {
        for (double work : {0.0002, 0.001, 0.002}) {
            EXPECT_NEAR(SettledRate(60, c.refresh, work), c.expected, 0.5) << c.refresh << " Hz, work " << work;
        }
    }
}

TEST(FramePacing, WithoutATargetOrVsyncTheWaitEndsAtTheDueTime) {
    EXPECT_DOUBLE_EQ(engine::SdlPlatform::waitUntil(2.0, 2.005, 0, 60.0), 2.0);
    EXPECT_DOUBLE_EQ(engine::SdlPlatform::waitUntil(2.0, 2.005, 50, 0.0), 2.02);
    // A display slower than the target: every refresh, no wait after the present.
    EXPECT_DOUBLE_EQ(engine::SdlPlatform::waitUntil(2.0, 2.02, 60, 50.0), 2.02);
}

} // namespace
