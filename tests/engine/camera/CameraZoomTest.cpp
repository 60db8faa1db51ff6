/*
 * Checks that CameraRig2D::zoomTo eases the camera's orthographic size to a new value and reports
 * completion through a callback. Each test starts from the scene's size of 4.5, starts a zoom and
 * steps frames, counting callbacks in local integers. Those counters are captured by reference and
 * declared before the scene, so they outlive the callbacks it holds.
 */
#include "CameraScene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using camera_test::CameraScene;
using engine::CameraTime;

namespace {

// The base is built first, so the camera object exists when the rig is added to it.
struct ZoomScene : CameraScene {
    engine::CameraRig2D& rig = addRig();
};

TEST(CameraZoom, EasesOutToTheSizeAndCallsBackOnce) {
    int done = 0;
    ZoomScene scene;
    scene.rig.zoomTo(3.f, 1.f, [&] { ++done; });
    // Ease-out quad: 1 - (1 - t)^2 of the way from 4.5 to 3.
    const float expected[] = {4.5f - 1.5f * 0.4375f, 4.5f - 1.5f * 0.75f, 4.5f - 1.5f * 0.9375f, 3.f};
    for (float size : expected) {
        // Checked before each step, so the callback can't come earlier than the fourth quarter
        // second. The first size is 4.5 - 1.5 * 0.4375 = 3.84375.
        EXPECT_EQ(done, 0);
        scene.runtime.stepFrame(0.25);
        EXPECT_FLOAT_EQ(scene.camera.orthographicSize, size);
    }
    EXPECT_EQ(scene.camera.orthographicSize, 3.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scene.rig.isZooming());
    scene.runtime.runFrames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene.camera.orthographicSize, 3.f);
}

// The size and the callback are both due before zoomTo returns, with no frame stepped, and later
// frames must not call back again.
TEST(CameraZoom, ZeroDurationSetsAtOnce) {
    int done = 0;
    ZoomScene scene;
    scene.rig.zoomTo(2.f, 0.f, [&] { ++done; });
    EXPECT_EQ(scene.camera.orthographicSize, 2.f);
    EXPECT_EQ(done, 1);
    scene.runtime.runFrames(3);
    EXPECT_EQ(done, 1);
}

struct ZoomClockCase {
    const char* name;
    CameraTime time;
    bool holdsWhenPaused;
};

std::ostream& operator<<(std::ostream& out, const ZoomClockCase& c) { return out << c.name; }

class CameraZoomClock : public ::testing::TestWithParam<ZoomClockCase> {};

// The 90 frames last 1.5 s, longer than the zoom. On scaled time it hasn't begun to move by then
// and finishes once the scale is 1 again; on unscaled time it is already done, and the later
// frames must not repeat the callback.
TEST_P(CameraZoomClock, PausedGameHoldsOnlyScaledZooms) {
    int done = 0;
    ZoomScene scene;
    engine::Time::setTimeScale(0.f);
    scene.rig.zoomTo(3.f, 1.f, [&] { ++done; }, GetParam().time);
    scene.runtime.runFrames(90);
    EXPECT_EQ(done, GetParam().holdsWhenPaused ? 0 : 1);
    EXPECT_EQ(scene.camera.orthographicSize, GetParam().holdsWhenPaused ? 4.5f : 3.f);
    engine::Time::setTimeScale(1.f);
    scene.runtime.runFrames(90);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene.camera.orthographicSize, 3.f);
}

const ZoomClockCase kZoomClockCases[] = {{"Scaled", CameraTime::Scaled, true},
                                         {"Unscaled", CameraTime::Unscaled, false}};

INSTANTIATE_TEST_SUITE_P(Clocks, CameraZoomClock, ::testing::ValuesIn(kZoomClockCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(CameraZoom, NewZoomReplacesTheRunningOne) {
    int first = 0;
    int second = 0;
    ZoomScene scene;
    scene.rig.zoomTo(3.f, 1.f, [&] { ++first; });
    scene.runtime.runFrames(10);
    scene.rig.zoomTo(6.f, 0.5f, [&] { ++second; });
    scene.runtime.runFrames(90);
    // A replaced zoom is dropped without its callback.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(scene.camera.orthographicSize, 6.f);
}

// The slow-motion zoom goes in, then out again from its completion.
TEST(CameraZoom, CallbackMayStartTheNextZoom) {
    int out = 0;
    ZoomScene scene;
    scene.rig.zoomTo(3.f, 0.5f, [&] { scene.rig.zoomTo(4.5f, 0.5f, [&] { ++out; }); });
    scene.runtime.runFrames(31);
    EXPECT_TRUE(scene.rig.isZooming());
    EXPECT_LT(scene.camera.orthographicSize, 4.5f);
    scene.runtime.runFrames(31);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(scene.camera.orthographicSize, 4.5f);
}

// A refused zoom leaves the size as it was, logs a warning and never calls back, so a caller can't
// count on completion here.
TEST(CameraZoom, SizeAtOrBelowZeroIsRefused) {
    engine::LogCapture log;
    int done = 0;
    ZoomScene scene;
    scene.rig.zoomTo(0.f, 1.f, [&] { ++done; });
    scene.runtime.runFrames(90);
    EXPECT_EQ(scene.camera.orthographicSize, 4.5f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "zoom size"));
}

} // namespace
