/*
 * Runs the zoom and shake effects against one tagged camera object and steps time by hand. The
 * fixture's tests build an effect on an inactive object and then activate it, so its fields can be
 * set before it starts. The time scale is global state shared by the effects and the tests.
 */
#include "battle/world/ShakeCamObject.h"
#include "battle/world/ZoomCamObject.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/Steps.h"

#include <gtest/gtest.h>

namespace {

// A battle's camera: the rig, its shake, nothing else.
class CameraEffects : public ::testing::Test {
protected:
    CameraEffects() {
        engine::Object& eye = engine::Object::create("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<engine::Camera>();
        shake = &eye.addComponent<engine::CameraShake>();
        eye.addComponent<engine::CameraRig2D>();
        // Off the origin, so a zoom that left the camera at zero instead of back at 2, 1 would
        // fail.
        eye.transform().setPosition({2.f, 1.f, -10.f});
        frames(1);
    }
    // The pause test ends at scale 0; without this reset the next test would begin with game time
    // stopped.
    ~CameraEffects() override { engine::Time::setTimeScale(1.f); }

    void frames(int n) { testing_support::StepFrames(runtime, n); }
    void seconds(float s) { testing_support::StepSeconds(runtime, s); }
    ZoomCamObject& zoom() {
        engine::Object& effect = engine::Object::create("Zoom");
        effect.setActive(false);
        ZoomCamObject& z = effect.addComponent<ZoomCamObject>();
        effect.setActive(true);
        return z;
    }

    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    engine::CameraShake* shake = nullptr;
};

TEST_F(CameraEffects, TheZoomSlowsTimeZoomsInThenComesBack) {
    const float original = camera->orthographicSize;
    ZoomCamObject& z = zoom();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), z.timeScale);
    // By now the zoom-in is over and the scale is back at 1, while the size is still held at
    // zoomSize.
    seconds(z.timeZoomIn + 0.06f);
    EXPECT_NEAR(camera->orthographicSize, z.zoomSize, 1e-3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    seconds(z.timeOut + z.timeZoomIn + 0.1f);
    EXPECT_NEAR(camera->orthographicSize, original, 1e-3f);
    EXPECT_NEAR(camera->transform().position().x, 2.f, 1e-4f);
    EXPECT_NEAR(camera->transform().position().y, 1.f, 1e-4f);
}

TEST_F(CameraEffects, APauseDuringTheZoomKeepsTheClockStopped) {
    ZoomCamObject& z = zoom();
    frames(2);
    engine::Time::setTimeScale(0.f);
    // The size is reached at scale 0, so the zoom runs on unscaled time, and its end must not
    // write 1 over the pause.
    seconds(z.timeZoomIn + 0.5f);
    EXPECT_NEAR(camera->orthographicSize, z.zoomSize, 1e-3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
}

TEST_F(CameraEffects, TheShakeWaitsItsDelayOfGameTime) {
    engine::Object& effect = engine::Object::create("Shake");
    effect.setActive(false);
    auto& s = effect.addComponent<ShakeCamObject>();
    s.delay = 0.5f;
    // Two seconds at scale 0 use up none of the delay. After that 0.4 s is too short and 0.4 + 0.2
    // = 0.6 s is enough.
    engine::Time::setTimeScale(0.f);
    effect.setActive(true);
    seconds(2.f);
    EXPECT_FALSE(shake->isShaking());
    engine::Time::setTimeScale(1.f);
    seconds(0.4f);
    EXPECT_FALSE(shake->isShaking());
    seconds(0.2f);
    EXPECT_TRUE(shake->isShaking());
}

TEST(CameraEffectsAlone, AShakeWithoutACameraDoesNothing) {
    engine::Runtime runtime;
    engine::Object& effect = engine::Object::create("Shake");
    effect.addComponent<ShakeCamObject>();
    for (int i = 0; i < 10; ++i) runtime.stepFrame(0.02);
    SUCCEED();
}

} // namespace
