/*
 * Checks a skeleton drawn as a UI element: its place in the draw order, its geometry and alpha,
 * its animation events and its clock. The fixture writes a small skeleton file to a temporary
 * directory and points the asset path there, so a graphic can load it by name. Each test builds a
 * UIScene, adds the graphic through stick(), and then reads draw commands or animation state. The
 * asset path, sprite lookup and data cache are shared by the whole process, so they are set before
 * each test and put back after it.
 */
#include "UIScene.h"

#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using engine::DrawCommand;
using engine::Object;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::SkeletonGraphic;
using ui_test::UIScene;

namespace {

// A red stick from x = 1 to x = 3 (width 0.5) on a root at the origin; "tick" fires "on" at 0.1 s.
constexpr const char* kStick = R"({
  "bones": [
    { "name": "root" },
    { "name": "stick", "parent": "root", "x": 1, "length": 2, "width": 0.5, "color": "#FF0000" }
  ],
  "animations": {
    "idle": { "duration": 1 },
    "tick": { "duration": 0.5, "events": [ { "name": "on", "time": 0.1 } ] }
  }
})";

class SkeletonGraphicTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zh-uiskel-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs the writable buffer of
        // the string, and the real directory name is read from that buffer afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "Skeletons");
        // The stream is a temporary that is closed at the end of this statement, so the file is
        // complete before a test loads it.
        std::ofstream(root_ / "Skeletons" / "stick.json") << kStick;
        engine::Paths::setAssetsDir(root_.string());
        // Every sprite name resolves to null, so the tests depend on no image files and the bone
        // shows up in its own colour.
        engine::SkeletonDrawer::setSpriteLookup([](std::string_view) { return std::shared_ptr<const engine::Sprite>(); });
        // A skeleton cached under the same name by an earlier test would otherwise be used in
        // place of the file just written.
        engine::SkeletonDataCache::clear();
    }
    void TearDown() override {
        engine::SkeletonDrawer::setSpriteLookup(nullptr);
        engine::SkeletonDataCache::clear();
        engine::Paths::reset();
        std::error_code ec;
        // The overload with an error code does not report file system errors by throwing, so a
        // failed removal cannot break the teardown.
        fs::remove_all(root_, ec);
    }

    // The rectangle is 300 x 300 with its position given relative to the parent's anchor; "stick"
    // matches the file name without its extension, and "idle" is an animation with no events.
    static SkeletonGraphic& stick(Object& parent, Vec2 at = {}) {
        engine::ui::RectTransform& rect = engine::ui::createUIObject("Stick", parent, {300.f, 300.f});
        rect.setAnchoredPosition(at);
        return rect.object().addComponent<SkeletonGraphic>("stick", "idle");
    }

    fs::path root_;
};

TEST_F(SkeletonGraphicTest, DrawsInHierarchyOrderWithTheCanvasSortingAndClip) {
    UIScene scene;
    scene.canvas.setSortingOrder(3);
    scene.image("Back", scene.root(), {50.f, 50.f}).setColor({0.f, 0.f, 1.f, 1.f});
    Image& masked = scene.image("Mask", scene.root(), {100.f, 100.f});
    masked.setColor({0.f, 1.f, 0.f, 1.f});
    // The mask clips what lies under its object in the hierarchy, which is why the skeleton is
    // added as a child of this image.
    masked.object().addComponent<engine::ui::RectMask2D>();
    stick(masked.object());
    scene.image("Front", scene.root(), {50.f, 50.f}).setColor({1.f, 1.f, 1.f, 1.f});

    auto list = scene.draw();
    // Two images, one bone and the last image make four commands; the check is fatal because fixed
    // indices follow.
    ASSERT_EQ(list.size(), 4u);
    const auto& c = list.commands();
    EXPECT_EQ(c[0].color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(c[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(c[2].color, (engine::Color{1, 0, 0, 1})) << "the bone, between its parent and the later sibling";
    EXPECT_EQ(c[3].color, (engine::Color{1, 1, 1, 1}));
    for (const DrawCommand& command : c) {
        EXPECT_EQ(command.pass, 1);
        EXPECT_EQ(command.layer, 3);
    }
    EXPECT_TRUE(c[2].clipped);
    // The mask is 100 wide around x = 960, so it clips from 910 to 1010. The bone itself runs from
    // 1060 to 1260, yet its command is still in the list with the clip attached.
    EXPECT_NEAR(c[2].clip.min.x, 910.f, 1e-3f);
    EXPECT_NEAR(c[2].clip.max.x, 1010.f, 1e-3f);
}

TEST_F(SkeletonGraphicTest, FollowsItsRectAndTakesTheGraphicAndGroupAlpha) {
    UIScene scene;
    SkeletonGraphic& graphic = stick(scene.root(), {100.f, 50.f});
    scene.runtime.step();

    // The command is copied out because the draw list is a temporary that is gone after this
    // statement.
    auto bone = scene.draw().commands().at(0);
    // The bone runs from 1 to 3 units, so its middle is 2 units from the origin. At the default
    // scale its length of 2 becomes 200 and its width of 0.5 becomes 50.
    EXPECT_NEAR(bone.center.x, 960.f + 100.f + 2.f * SkeletonGraphic::kDefaultScale, 1e-3f);
    EXPECT_NEAR(bone.center.y, 540.f + 50.f, 1e-3f);
    EXPECT_NEAR(bone.size.x, 200.f, 1e-3f);
    EXPECT_NEAR(bone.size.y, 50.f, 1e-3f);

    // The origin stays on the pivot: a pivot at the left edge moves the rectangle, not the bone.
    graphic.rectTransform().setPivot({0.f, 0.5f});
    graphic.rectTransform().setAnchoredPosition({-200.f, 0.f});
    graphic.transform().setLocalScale({0.5f, 0.5f, 1.f});
    graphic.transform().setLocalEulerAngles({0.f, 0.f, 90.f});
    graphic.scale = 40.f;
    graphic.setColor({1.f, 1.f, 1.f, 0.5f});
    scene.root().addComponent<engine::ui::CanvasGroup>().setAlpha(0.5f);
    scene.runtime.step();

    bone = scene.draw().commands().at(0);
    EXPECT_NEAR(bone.center.x, 960.f - 200.f, 1e-3f);
    // The quarter turn points the bone upwards, so its offset moves from x to y: 2 units x 40 x
    // 0.5 = 40 above the centre line. The length shrinks to 40 in the same way.
    EXPECT_NEAR(bone.center.y, 540.f + 2.f * 40.f * 0.5f, 1e-3f);
    EXPECT_NEAR(bone.size.x, 2.f * 40.f * 0.5f, 1e-3f);
    EXPECT_NEAR(bone.rotation, 90.f, 1e-3f);
    // The red comes from the bone, and the alpha is the graphic's 0.5 times the group's 0.5.
    EXPECT_EQ(bone.color, (engine::Color{1, 0, 0, 0.25f}));
}

TEST_F(SkeletonGraphicTest, EventsReachStateListenersAndHitsPassThrough) {
    // Both lists are captured by reference in listeners, so they are declared ahead of the scene
    // and outlive it.
    std::vector<std::string> heard;
    std::vector<std::string> clicks;
    UIScene scene;
    scene.button("Under", scene.root(), {400.f, 400.f}, {}, clicks);
    SkeletonGraphic& graphic = stick(scene.root());
    graphic.state().onEvent.add(&heard, [&](engine::TrackEntry& e, const engine::Event& ev) {
        heard.push_back(e.animationName() + ":" + ev.name);
    });
    graphic.state().setAnimation(0, "tick", false);
    // Ten frames are about 0.167 s, past the event at 0.1 s but short of the animation's end at
    // 0.5 s, so the event is heard exactly once.
    scene.runtime.runFrames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"tick:on"}));

    // The tap falls inside the skeleton's rectangle, which was added after the button and covers
    // its middle, so the click arrives only if the graphic lets it through.
    scene.tap(engine::ui::screenCenterOf(graphic.rectTransform()));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under"})) << "a skeleton takes no hits unless asked to";
}

struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    float expectedTime; // after 12 frames of 1/60 s
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SkeletonGraphicClock : public SkeletonGraphicTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SkeletonGraphicClock, AdvancesByTheChosenTime) {
    const ClockCase& c = GetParam();
    UIScene scene;
    SkeletonGraphic& graphic = stick(scene.root());
    graphic.useUnscaledTime = c.unscaled;
    engine::Time::setTimeScale(c.timeScale);
    scene.runtime.runFrames(12);
    // The time scale is global, so it is put back before the check to keep a paused clock from
    // reaching later tests.
    engine::Time::setTimeScale(1.f);
    // Twelve frames of 1/60 s make 0.2 s; with a scale of 0 that time reaches the track only
    // through the unscaled clock.
    EXPECT_NEAR(graphic.state().getCurrent(0)->trackTime(), c.expectedTime, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(SkeletonGraphic, SkeletonGraphicClock,
                         ::testing::Values(ClockCase{"Scaled", 1.f, false, 0.2f},
                                           ClockCase{"PausedGame", 0.f, false, 0.f},
                                           ClockCase{"PausedGameUnscaled", 0.f, true, 0.2f}),
                         [](const ::testing::TestParamInfo<ClockCase>& tp) { return std::string(tp.param.name); });

} // namespace
