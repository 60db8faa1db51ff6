/*
 * Checks that a camera's conversions between world, screen and viewport agree with each other and
 * with the RenderView made from it, and that Camera::main() goes by tag before depth. A table
 * row's screen size, position, rotation and size are set first, because the view is taken from the
 * camera in that state.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderView.h"
#include "support/RenderFixture.h"

using engine::Vec2;
using engine::Vec3;
using render_test::near;
using render_test::RenderFixture;

namespace {

struct ViewCase {
    const char* name;
    int width;
    int height;
    Vec3 eye;
    float rotation;
    float size;
};

class CameraRoundTrip : public RenderFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBack) {
    const ViewCase& c = GetParam();
    engine::Screen::setSize(c.width, c.height);
    camera->transform().setPosition(c.eye);
    camera->transform().setRotationZ(c.rotation);
    camera->orthographicSize = c.size;
    engine::RenderView view = engine::RenderView::of(camera);
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{3.5f, -2.f, 0}, Vec3{-7.f, 4.25f, 0}}) {
        Vec3 screen = camera->worldToScreenPoint(world);
        // Screen values are compared in pixels and world values in units, hence the looser bound
        // here.
        EXPECT_TRUE(near(view.toScreen(world.xy()), screen.xy(), 1e-2f)) << "the frame's view agrees with the camera";
        EXPECT_TRUE(near(camera->screenToWorldPoint(screen).xy(), world.xy(), 1e-3f));
    }
    // The eye is the centre of the screen; the screen's height spans twice the size.
    EXPECT_TRUE(near(camera->worldToScreenPoint(c.eye).xy(), {c.width * 0.5f, c.height * 0.5f}, 1e-2f));
    // Only in an unturned view is the top middle straight above the eye: at 7.5 degrees the rise
    // would be 5 * cos(7.5), about 4.96, not 5.
    if (c.rotation == 0.f) {
        Vec3 top = camera->viewportToWorldPoint({0.5f, 1.f, 0});
        EXPECT_NEAR(top.y - c.eye.y, c.size, 1e-4f);
        // For 1280x720 and size 5 this is about 8.89; the float size comes first, so no division
        // is done in integers.
        EXPECT_NEAR(camera->halfWidth(), c.size * c.width / c.height, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CameraRoundTrip,
                         ::testing::Values(ViewCase{"Default", 1280, 720, {0, 0, -10}, 0, 5},
                                           ViewCase{"ResizedPortrait", 600, 1000, {2, -1, -10}, 0, 3},
                                           ViewCase{"Wide", 2560, 1080, {-4, 8, -10}, 0, 6.5f},
                                           ViewCase{"Shaking", 1280, 720, {1, 1, -10}, 7.5f, 5}),
                         [](const ::testing::TestParamInfo<ViewCase>& tp) { return std::string(tp.param.name); });

TEST_F(RenderFixture, MainCameraPrefersTheTag) {
    engine::Object& other = engine::Object::create("other");
    auto& second = other.addComponent<engine::Camera>();
    // The lower depth alone would make this one the main camera, so the first check shows the tag
    // winning.
    second.depth = -5;
    EXPECT_EQ(engine::Camera::main(), camera);
    camera->object().setTag("Untagged");
    EXPECT_EQ(engine::Camera::main(), &second) << "lowest depth without a tag";
}

} // namespace
