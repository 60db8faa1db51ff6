/*
 * Checks that NumericBoundaries keeps the edges of the camera's view, and not just its centre,
 * inside the chosen limits. The component sits on the camera's object next to the rig, which
 * follows a target placed outside or inside the limits. One step is then enough to read the
 * corrected position. Fixed cases come from a table, and the later tests change the limits or the
 * view between steps.
 */
#include "CameraScene.h"

#include "engine/camera/NumericBoundaries.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using camera_test::CameraScene;
using engine::NumericBoundaries;
using engine::Object;
using engine::Vec2;

namespace {

// Plain values for the table, copied into the component by applyTo. The order is the four switches
// and then the four numbers, each as left, right, bottom, top. Entries left out at the end are
// false or 0.
struct Limits {
    bool useLeft = false, useRight = false, useBottom = false, useTop = false;
    float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;

    void applyTo(NumericBoundaries& b) const {
        b.useLeft = useLeft;
        b.useRight = useRight;
        b.useBottom = useBottom;
        b.useTop = useTop;
        b.left = left;
        b.right = right;
        b.bottom = bottom;
        b.top = top;
    }
};

constexpr Limits kBox{true, true, true, true, -20.f, 20.f, -10.f, 10.f};

struct BoundsCase {
    const char* name;
    Limits limits;
    Vec2 target;
    Vec2 expected;
};

std::ostream& operator<<(std::ostream& out, const BoundsCase& c) { return out << c.name; }

// The view is 16 x 9: half width 8, half height 4.5.
const BoundsCase kBoundsCases[] = {
    {"InsideStays", kBox, {3.f, 1.f}, {3.f, 1.f}},
    {"LeftEdgeClamped", kBox, {-18.f, 0.f}, {-12.f, 0.f}},
    {"RightEdgeClamped", kBox, {18.f, 0.f}, {12.f, 0.f}},
    {"TopEdgeClamped", kBox, {0.f, 9.f}, {0.f, 5.5f}},
    {"BottomEdgeClamped", kBox, {0.f, -9.f}, {0.f, -5.5f}},
    {"CornerClampsBothAxes", kBox, {30.f, -30.f}, {12.f, -5.5f}},
    {"ViewWiderThanBoundsIsCentred", {true, true, false, false, -5.f, 7.f}, {40.f, 2.f}, {1.f, 2.f}},
    {"ViewTallerThanBoundsIsCentred", {false, false, true, true, 0.f, 0.f, 0.f, 4.f}, {3.f, -40.f}, {3.f, 2.f}},
    {"OnlyLeftUsedHoldsLeft", {true, false, false, false, 0.f}, {-30.f, 0.f}, {8.f, 0.f}},
    {"OnlyLeftUsedFreeToTheRight", {true, false, false, false, 0.f}, {30.f, 0.f}, {30.f, 0.f}},
    {"NoneUsed", {}, {-30.f, 30.f}, {-30.f, 30.f}},
};

// A limit holds the camera half a view away from it: left -20 + 8 = -12, top 10 - 4.5 = 5.5. When
// the view is larger than the space between two limits, the camera takes their middle, as (-5 + 7)
// / 2 = 1. A side that is switched off doesn't hold the camera at all.
class CameraBoundaries : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(CameraBoundaries, KeepsTheViewEdgesInside) {
    CameraScene scene;
    // The expected numbers in the table rest on this half width, so the test stops here if the
    // view differs.
    ASSERT_FLOAT_EQ(scene.camera.halfWidth(), 8.f);
    auto& rig = scene.addRig();
    auto& limits = scene.cameraObject.addComponent<NumericBoundaries>();
    GetParam().limits.applyTo(limits);
    rig.addTarget(&CameraScene::makeTarget("target", GetParam().target));
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(scene.cameraPosition().y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraBoundaries, ::testing::ValuesIn(kBoundsCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The waves move the limits while the battle runs, and a wave's stretch may be switched off.
TEST(CameraBoundariesLive, FollowChangedLimitsAndDisabling) {
    CameraScene scene;
    auto& rig = scene.addRig();
    auto& limits = scene.cameraObject.addComponent<NumericBoundaries>();
    limits.useLeft = limits.useRight = true;
    limits.left = -10.f;
    limits.right = 20.f;
    Object& hero = CameraScene::makeTarget("hero", {30.f, 0.f});
    rig.addTarget(&hero);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 12.f);

    limits.right = 40.f;
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 30.f);

    hero.transform().setPosition({-30.f, 0.f});
    limits.setEnabled(false);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, -30.f);
}

// A size of 9 doubles the half width to 16, so the nearest place to the left limit of 0 moves from
// 8 to 16, though the hero hasn't moved. The zero duration puts the new size in force before the
// next step.
TEST(CameraBoundariesLive, ZoomingOutKeepsTheWiderViewInside) {
    CameraScene scene;
    auto& rig = scene.addRig();
    auto& limits = scene.cameraObject.addComponent<NumericBoundaries>();
    limits.useLeft = true;
    limits.left = 0.f;
    rig.addTarget(&CameraScene::makeTarget("hero", {8.f, 0.f}));
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 8.f);
    rig.zoomTo(9.f, 0.f);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 16.f);
}

} // namespace
