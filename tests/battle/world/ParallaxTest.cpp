/*
 * Checks how background layers and carried objects react to camera movement. Follow compares the
 * new camera position with currentPos, and that distance both scrolls the layers' texture offset
 * and moves objects by their share of it. The tests therefore set currentPos before the first
 * Follow. The wrapping formula is tested alone through the static Scroll.
 */
#include "battle/world/BackgroundMovingController.h"
#include "battle/world/BaseBackgroundMoving.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

struct ScrollCase {
    const char* name;
    float offset;
    float speed;
    float distance;
    float expected;
};

class ScrollTable : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollTable, OffsetWrapsIntoTheUnitRange) {
    const ScrollCase& c = GetParam();
    // The result is offset + speed * distance, wrapped into 0 to 1: 0.9 + 0.1 * 4 = 1.3 becomes
    // 0.3, and 0.1 - 0.2 = -0.1 becomes 0.9 rather than staying negative.
    EXPECT_NEAR(BaseBackgroundMoving::Scroll(c.offset, c.speed, c.distance), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollTable,
                         ::testing::Values(ScrollCase{"at_rest", 0.25f, 0.1f, 0.f, 0.25f},
                                           ScrollCase{"four_units_right", 0.f, 0.1f, 4.f, 0.4f},
                                           ScrollCase{"accumulated_past_one", 0.9f, 0.1f, 4.f, 0.3f},
                                           ScrollCase{"left_wraps_below_zero", 0.1f, 0.1f, -2.f, 0.9f},
                                           ScrollCase{"still_layer", 0.5f, 0.f, 7.f, 0.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Parallax, LayersScrollAndCarriedObjectsFollowTheCamera) {
    engine::Runtime runtime;
    engine::Object& root = engine::Object::create("background");
    auto& controller = root.addComponent<BackgroundMovingController>();
    auto& layer = engine::Object::create("layer", &root).addComponent<BaseBackgroundMoving>();
    layer.speed = 0.1f;
    auto& screenFixed = engine::Object::create("fixed", &root).addComponent<ObjectMoveWithBackground>();
    // Speed 1 moves an object the whole camera distance, so it looks fixed on the screen; 0.5
    // below moves it half as far.
    screenFixed.speed = 1.f;
    auto& half = engine::Object::create("half", &root).addComponent<ObjectMoveWithBackground>();
    half.speed = 0.5f;
    controller.bgs = {&layer};
    controller.obj = {&screenFixed, &half};
    controller.currentPos = {0.f, 0.f};

    // A camera that has not moved gives a distance of zero, so nothing may shift on the first
    // call.
    controller.Follow({0.f, 0.f});
    EXPECT_FLOAT_EQ(layer.offset.x, 0.f);
    EXPECT_FLOAT_EQ(half.transform().position().x, 0.f);

    controller.Follow({4.f, 2.f});
    // The camera moved by 4, so the layer scrolls 0.1 * 4 = 0.4, the full-speed object moves 4 and
    // the half-speed one 2.
    EXPECT_NEAR(layer.offset.x, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(screenFixed.transform().position().x, 4.f);
    EXPECT_FLOAT_EQ(screenFixed.transform().position().y, 2.f);
    EXPECT_FLOAT_EQ(half.transform().position().x, 2.f);
    EXPECT_FLOAT_EQ(controller.distance.x, 4.f);
}

TEST(Parallax, TheGroundKeepsItsHeightWhenTheCameraRises) {
    engine::Runtime runtime;
    engine::Object& root = engine::Object::create("background");
    auto& controller = root.addComponent<BackgroundMovingController>();
    auto& sky = engine::Object::create("sky", &root).addComponent<BaseBackgroundMoving>();
    auto& ground = engine::Object::create("ground", &root).addComponent<BaseBackgroundMoving>();
    // Turns off only the vertical part; the layer must still move across with the camera.
    ground.followCameraY = false;
    ground.transform().setPosition({0.f, -4.22f, 0.f});
    controller.bgs = {&sky, &ground};
    // Starting at height 1.5 tells the distance apart from the absolute position: the sky must
    // rise by 4 - 1.5 = 2.5, not by 4.
    controller.currentPos = {0.f, 1.5f};

    controller.Follow({3.f, 4.f});
    EXPECT_FLOAT_EQ(sky.transform().position().y, 2.5f);
    EXPECT_FLOAT_EQ(ground.transform().position().y, -4.22f);
    // Across, both stay under the camera.
    EXPECT_FLOAT_EQ(ground.transform().position().x, 3.f);
    EXPECT_FLOAT_EQ(sky.transform().position().x, 3.f);
}

} // namespace
