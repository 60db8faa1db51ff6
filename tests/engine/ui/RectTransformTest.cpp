/*
 * Checks the arithmetic that turns anchors, pivot, position and size into screen rectangles, and
 * the canvas scaling applied on top of it. One table places a child in a fixed parent, another
 * tries screen sizes against a 1920x1080 reference resolution, and single tests cover resizing,
 * rejected settings, offsets, scale and rotation. Rectangles are mostly read straight after the
 * setters, without a step; only the window resize steps the runtime first.
 */
#include "UIScene.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using engine::Vec2;
using engine::ui::Rect;
using engine::ui::RectTransform;
using ui_test::UIScene;

namespace {

// Each axis works alone. The size is the anchor span times the parent's size plus sizeDelta, and
// the pivot sits at the same fraction of the anchor span, moved by anchoredPosition.
// StretchWithInsets: width 400 - 20 = 380, pivot x 960 + 5 = 965, left edge 965 - 190 = 775.
struct RectCase {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Rect expectedScreen; // inside a 400x200 parent centred on a 1920x1080 screen
};

std::ostream& operator<<(std::ostream& out, const RectCase& c) { return out << c.name; }

class RectMath : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectMath, PlacesTheRectangleInItsParent) {
    const RectCase& c = GetParam();
    UIScene scene;
    RectTransform& parent = engine::ui::createUIObject("Parent", scene.root(), {400.f, 200.f});
    RectTransform& child = engine::ui::createUIObject("Child", parent.object());
    child.setAnchors(c.anchorMin, c.anchorMax);
    child.setPivot(c.pivot);
    child.setAnchoredPosition(c.anchoredPosition);
    child.setSizeDelta(c.sizeDelta);

    // Read with no step in between, so the setters alone must be enough to give a current
    // rectangle.
    Rect r = child.screenRect();
    EXPECT_FLOAT_EQ(r.x, c.expectedScreen.x);
    EXPECT_FLOAT_EQ(r.y, c.expectedScreen.y);
    EXPECT_FLOAT_EQ(r.width, c.expectedScreen.width);
    EXPECT_FLOAT_EQ(r.height, c.expectedScreen.height);
    EXPECT_FLOAT_EQ(child.width(), c.expectedScreen.width);
    EXPECT_FLOAT_EQ(child.height(), c.expectedScreen.height);
}

// The parent spans x 760..1160 and y 440..640.
const RectCase kRectCases[] = {
    {"CentredDefault", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
    {"CentredMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {940, 495, 100, 50}},
    {"BottomLeftAnchorAndPivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {100, 50}, {770, 445, 100, 50}},
    {"TopRightAnchorAndPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {100, 50}, {1050, 585, 100, 50}},
    {"TopRightAnchorCentrePivot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1110, 615, 100, 50}},
    {"StretchFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {760, 440, 400, 200}},
    {"StretchWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {775, 460, 380, 160}},
    {"StretchHorizontally", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {-40, 30}, {780, 550, 360, 30}},
    {"StretchVerticallyLeft", {0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {60, 0}, {768, 440, 60, 200}},
    {"AnchorSpanQuarter", {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {860, 490, 200, 100}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RectMath, ::testing::ValuesIn(kRectCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A match of 0 follows the width, 1 follows the height, and values between blend the two ratios.
// expectedLogical is the screen size divided by the scale.
struct ScaleCase {
    const char* name;
    int width;
    int height;
    float match;
    float expectedScale;
    Vec2 expectedLogical;
};

std::ostream& operator<<(std::ostream& out, const ScaleCase& c) { return out << c.name; }

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, FollowsTheScreenFromTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    UIScene scene(c.width, c.height);
    scene.canvas.setMatchWidthOrHeight(c.match);
    // The blend is geometric, not a plain average: 2400x1080 has ratios 1.25 and 1, and a match of
    // 0.5 gives the square root of 1.25, about 1.118, where an average would give 1.125.
    EXPECT_NEAR(scene.canvas.scaleFactor(), c.expectedScale, 1e-4f);
    Rect canvasRect = engine::ui::rectTransformOf(scene.root()).rect();
    EXPECT_NEAR(canvasRect.width, c.expectedLogical.x, 0.05f);
    EXPECT_NEAR(canvasRect.height, c.expectedLogical.y, 0.05f);
    // Canvas coordinates have their origin in the middle, so the bottom-left pixel corner maps to
    // minus half the logical size.
    Vec2 corner = scene.canvas.screenToCanvas({0.f, 0.f});
    EXPECT_NEAR(corner.x, -c.expectedLogical.x * 0.5f, 0.05f);
    EXPECT_NEAR(corner.y, -c.expectedLogical.y * 0.5f, 0.05f);
    EXPECT_NEAR(scene.canvas.canvasToScreen(corner).x, 0.f, 1e-3f);

    // A panel pinned to the top-right corner stays in that corner, at the scaled size.
    RectTransform& panel = engine::ui::createUIObject("Panel", scene.root(), {200.f, 100.f});
    panel.setAnchors({1, 1}, {1, 1});
    panel.setPivot({1, 1});
    EXPECT_EQ(panel.canvas(), &scene.canvas);
    Rect r = panel.screenRect();
    EXPECT_NEAR(r.x + r.width, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(r.y + r.height, static_cast<float>(c.height), 0.01f);
    EXPECT_NEAR(r.width, 200.f * c.expectedScale, 0.01f);
    EXPECT_NEAR(r.height, 100.f * c.expectedScale, 0.01f);

    // A full-screen backdrop covers the screen whatever its size.
    RectTransform& backdrop = engine::ui::createUIObject("Backdrop", scene.root());
    // Stretching follows the logical canvas size, which times the scale gives back the pixel size
    // of the screen.
    backdrop.stretchToParent();
    Rect b = backdrop.screenRect();
    EXPECT_NEAR(b.x, 0.f, 0.01f);
    EXPECT_NEAR(b.y, 0.f, 0.01f);
    EXPECT_NEAR(b.width, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(b.height, static_cast<float>(c.height), 0.01f);
}

const ScaleCase kScaleCases[] = {
    {"Reference", 1920, 1080, 0.5f, 1.f, {1920, 1080}},
    {"Window720p", 1280, 720, 0.5f, 2.f / 3.f, {1920, 1080}},
    {"WidePhoneBlend", 2400, 1080, 0.5f, 1.118034f, {2146.63f, 965.97f}},
    {"WidePhoneMatchHeight", 2400, 1080, 1.f, 1.f, {2400, 1080}},
    {"WidePhoneMatchWidth", 2400, 1080, 0.f, 1.25f, {1920, 864}},
    {"TabletMatchHeight", 1024, 768, 1.f, 768.f / 1080.f, {1440, 1080}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaling, ::testing::ValuesIn(kScaleCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(CanvasScaling, FollowsAWindowResize) {
    UIScene scene(1920, 1080);
    RectTransform& panel = engine::ui::createUIObject("Panel", scene.root(), {100.f, 100.f});
    panel.setAnchors({0, 0}, {0, 0});
    panel.setPivot({0, 0});
    EXPECT_FLOAT_EQ(panel.screenRect().width, 100.f);
    // The screen size is set globally, not on the scene. Half the reference size in both
    // directions gives a scale of 0.5, so the 100 wide panel measures 50 pixels and its centre
    // moves to x = 25.
    engine::Screen::setSize(960, 540);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(panel.screenRect().width, 50.f);
    EXPECT_FLOAT_EQ(engine::ui::screenCenterOf(panel).x, 25.f);
}

TEST(CanvasScaling, BadScalerSettingsKeepTheLastGoodOnes) {
    engine::LogCapture log;
    UIScene scene(1280, 720);
    // A zero width would mean dividing by zero when the scale is worked out, so the setter refuses
    // the whole value, logs a warning and keeps 1920x1080.
    scene.canvas.setReferenceResolution({0.f, 1080.f});
    scene.canvas.setScaleMode(engine::ui::ScaleMode::ConstantPixelSize);
    scene.canvas.setConstantScaleFactor(-2.f);
    EXPECT_EQ(scene.canvas.referenceResolution(), (Vec2{1920.f, 1080.f}));
    // The refused factor of -2 leaves the default of 1. Scaling by the reference would give 720 /
    // 1080, about 0.667, so this also shows that the mode change took effect.
    EXPECT_FLOAT_EQ(scene.canvas.scaleFactor(), 1.f);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    scene.canvas.setConstantScaleFactor(2.f);
    // A valid factor is still accepted after a refused one: 1280x720 divided by 2 is 640x360.
    EXPECT_EQ(engine::ui::rectTransformOf(scene.root()).rect().size(), (Vec2{640.f, 360.f}));
}

TEST(RectTransform, OffsetsAndSizeWithCurrentAnchors) {
    UIScene scene;
    RectTransform& parent = engine::ui::createUIObject("Parent", scene.root(), {400.f, 200.f});
    RectTransform& child = engine::ui::createUIObject("Child", parent.object());
    child.setAnchors({0, 0}, {1, 1});
    // Offsets are the distances of the child's corners from its anchors, so insets from the right
    // and top are negative. Width is 400 - 10 - 30 = 360 and height 200 - 20 - 40 = 140.
    child.setOffsetMin({10.f, 20.f});
    child.setOffsetMax({-30.f, -40.f});
    EXPECT_FLOAT_EQ(child.width(), 360.f);
    EXPECT_FLOAT_EQ(child.height(), 140.f);
    // Setting the second offset must not move the corner fixed by the first.
    EXPECT_EQ(child.offsetMin(), (Vec2{10.f, 20.f}));
    EXPECT_EQ(child.offsetMax(), (Vec2{-30.f, -40.f}));
    Rect r = child.screenRect();
    EXPECT_FLOAT_EQ(r.x, 770.f);
    EXPECT_FLOAT_EQ(r.y, 460.f);

    child.setSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, 100.f);
    EXPECT_FLOAT_EQ(child.width(), 100.f);
    // With stretched anchors sizeDelta is relative to the parent's 400, so a width of 100 is
    // stored as 100 - 400 = -300.
    EXPECT_FLOAT_EQ(child.sizeDelta().x, -300.f);
}

TEST(RectTransform, HonoursTransformScaleAndRotation) {
    UIScene scene;
    RectTransform& parent = engine::ui::createUIObject("Parent", scene.root(), {200.f, 100.f});
    parent.transform().setLocalScale({2.f, 2.f, 1.f});
    RectTransform& child = engine::ui::createUIObject("Child", parent.object(), {20.f, 10.f});
    child.setAnchoredPosition({10.f, 0.f});
    Rect r = child.screenRect();
    EXPECT_FLOAT_EQ(r.width, 40.f);
    EXPECT_FLOAT_EQ(r.height, 20.f);
    // The parent's scale applies to the child's offset as well as its size: 960 + 10 * 2 = 980.
    EXPECT_FLOAT_EQ(r.center().x, 980.f);

    parent.transform().setLocalScale({1.f, 1.f, 1.f});
    parent.transform().setLocalRotationZ(90.f);
    auto corners = child.screenCorners();
    // Turned a quarter counter-clockwise about the parent's pivot: x becomes y.
    EXPECT_NEAR(corners[0].x, 965.f, 1e-3f);
    // The first corner is the child's own bottom left. Relative to the parent's pivot it was (0,
    // -5), and the turn makes it (5, 0), which is (965, 540) on screen.
    EXPECT_NEAR(corners[0].y, 540.f, 1e-3f);
    EXPECT_NEAR(engine::ui::screenCenterOf(child).y, 550.f, 1e-3f);
    EXPECT_TRUE(child.containsScreenPoint({960.f, 550.f}));
    // After the turn the child covers x 955 to 965 and y 540 to 560, so the first point is its
    // centre and this one lies past its right edge.
    EXPECT_FALSE(child.containsScreenPoint({970.f, 550.f + 8.f}));
}

} // namespace
