/*
 * Checks the skeleton component from its clock to its draw commands: which time it advances by,
 * when events and pose hooks run, and what quads its bones become. The fixture writes a stick
 * skeleton to a temporary assets folder and replaces the drawer's static sprite and layer lookups,
 * so no sprite registry or window is needed. Tests create the component by skeleton name, step a
 * Runtime to pose it, then collect draw commands through a fixed projection and compare them with
 * pixel values. Lookups, paths, cache and time scale are process-wide and have to be put back
 * after use.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

// A stick: a root at the origin and one red bone of length 2 starting 1 to the right, plus a
// sprite bone above it; "tick" fires "on" at 0.1 s.
constexpr const char* kStick = R"({
  "bones": [
    { "name": "root" },
    { "name": "stick", "parent": "root", "x": 1, "length": 2, "width": 0.5, "color": "#FF0000" },
    { "name": "flag", "parent": "root", "y": 1, "sprite": "Flags/red" }
  ],
  "skins": { "blue": { "stick": { "color": "#0000FF" } } },
  "animations": {
    "idle": { "duration": 1 },
    "tick": { "duration": 0.5, "events": [ { "name": "on", "time": 0.1 } ] }
  }
})";

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zh-anim-XXXXXX").string();
        // A failed ASSERT here returns from SetUp, and the test body is then skipped rather than
        // run against the wrong folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "Skeletons");
        std::ofstream(root_ / "Skeletons" / "stick.json") << kStick;
        Paths::setAssetsDir(root_.string());
        // No sprite registry: bones without a sprite of their own draw as coloured quads.
        SkeletonDrawer::setSpriteLookup([](std::string_view) { return std::shared_ptr<const Sprite>(); });
        SkeletonDrawer::setSortingLayerLookup([](std::string_view) { return 0; });
        // The cache is keyed by name, so a "stick" kept from an earlier test would be returned
        // without reading the new folder.
        SkeletonDataCache::clear();
    }
    void TearDown() override {
        // A test may have installed a lambda that refers to its own locals. Those are gone by now,
        // so the lookup must not outlive the test.
        SkeletonDrawer::setSpriteLookup(nullptr);
        SkeletonDrawer::setSortingLayerLookup(nullptr);
        SkeletonDataCache::clear();
        Paths::reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Projects 100 pixels to a world unit with the origin at (0, 0) and y not flipped, so world
    // (5, 0) becomes (500, 0). The same scale is passed separately for sizes, and the two must
    // agree for quads to match their positions.
    static std::vector<DrawCommand> draw(const SkeletonAnimation& animation) {
        DrawList list;
        animation.appendDrawCommands(list, [](Vec3 p) { return Vec2{p.x * 100.f, p.y * 100.f}; }, 100.f);
        return list.commands();
    }

    fs::path root_;
};

// The expected time is 0.2 s of real frames multiplied by the scales that apply. HalfSpeed gives
// 0.2 * 0.5 = 0.1 and FastState gives 0.2 * 2 = 0.4.
struct ClockCase {
    const char* name;
    float globalScale;
    float stateScale;
    // Takes the global scale out of the product, so a game paused at scale 0 still advances the
    // animation by the full 0.2 s.
    bool unscaled;
    float expectedTime; // after 12 frames of 1/60 s
};

class SkeletonClock : public SkeletonAnimationTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SkeletonClock, AdvancesByTheChosenTime) {
    const ClockCase& c = GetParam();
    Runtime runtime;
    auto& animation = Object::create("stick").addComponent<SkeletonAnimation>("stick", "idle", true);
    animation.useUnscaledTime = c.unscaled;
    animation.state().setTimeScale(c.stateScale);
    Time::setTimeScale(c.globalScale);
    runtime.runFrames(12);
    EXPECT_NEAR(animation.state().getCurrent(0)->trackTime(), c.expectedTime, 1e-4f);
    // The scale is static, so leaving it at 0 would stop the clock for tests that run later in
    // this process.
    Time::setTimeScale(1.f);
}

INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, SkeletonClock,
                         ::testing::Values(ClockCase{"Scaled", 1.f, 1.f, false, 0.2f},
                                           ClockCase{"HalfSpeed", 0.5f, 1.f, false, 0.1f},
                                           ClockCase{"PausedGame", 0.f, 1.f, false, 0.f},
                                           ClockCase{"PausedGameUnscaled", 0.f, 1.f, true, 0.2f},
                                           ClockCase{"FrozenState", 1.f, 0.f, false, 0.f},
                                           ClockCase{"FastState", 1.f, 2.f, false, 0.4f}),
                         [](const ::testing::TestParamInfo<ClockCase>& tp) { return std::string(tp.param.name); });

// "on" sits at 0.1 s, which is frame 6, and ten frames reach about 0.167 s. The event is therefore
// passed once, and the 0.5 s track is still playing when the test ends.
TEST_F(SkeletonAnimationTest, EventsReachStateListenersDuringUpdates) {
    std::vector<std::string> heard;
    Runtime runtime;
    auto& animation = Object::create("stick").addComponent<SkeletonAnimation>("stick");
    animation.state().onEvent.add(&heard, [&](TrackEntry& e, const Event& ev) { heard.push_back(e.animationName() + ":" + ev.name); });
    animation.state().setAnimation(0, "tick", false);
    runtime.runFrames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"tick:on"}));
}

// Headless runs see the tints in the draw list as the window draws them.
TEST_F(SkeletonAnimationTest, TintsReachEveryBoneQuad) {
    struct Case {
        const char* name;
        Color additive;
        Color expectedAdditive;
    };
    // Opaque black is expected to come out as clear, alpha included, so a tint that adds no light
    // looks the same to the draw list as no tint.
    const Case cases[] = {
        {"none", Color::clear(), Color::clear()},
        {"red hurt tint", {1.f, 0.f, 0.f, 1.f}, {1.f, 0.f, 0.f, 1.f}},
        {"opaque black adds nothing", Color::black(), Color::clear()},
        {"white flash", Color::white(), Color::white()},
    };
    Runtime runtime;
    auto& animation = Object::create("stick").addComponent<SkeletonAnimation>("stick", "idle");
    // The skeleton colour multiplies the bone's own red, giving red at alpha 0.5. It stays set for
    // all the cases to show that the additive tint leaves it alone.
    animation.skeleton().setColor({1.f, 1.f, 1.f, 0.5f});
    runtime.step();
    for (const Case& c : cases) {
        // No frame runs between setting the tint and drawing, so the tint has to be read when the
        // commands are built.
        animation.skeleton().setAdditive(c.additive);
        auto commands = draw(animation);
        ASSERT_EQ(commands.size(), 1u) << c.name;
        const Color got = commands[0].additive;
        EXPECT_EQ(got.r, c.expectedAdditive.r) << c.name;
        EXPECT_EQ(got.g, c.expectedAdditive.g) << c.name;
        EXPECT_EQ(got.b, c.expectedAdditive.b) << c.name;
        EXPECT_EQ(got.a, c.expectedAdditive.a) << c.name;
        EXPECT_FLOAT_EQ(commands[0].color.r, 1.f) << c.name << ": the red bone";
        EXPECT_FLOAT_EQ(commands[0].color.a, 0.5f) << c.name << ": the multiply alpha";
    }
}

TEST_F(SkeletonAnimationTest, DrawsBonesAsQuadsInScreenSpace) {
    Runtime runtime;
    auto& animation = Object::create("stick").addComponent<SkeletonAnimation>("stick", "idle");
    animation.transform().setPosition({3.f, 0.f, 0.f});
    animation.sortingOrder = 7;
    animation.sortingLayerName = "Front";
    // Replaces the fixture's lookup, which returns 0 for any name, so that a layer of 5 can only
    // come from "Front" being passed through.
    SkeletonDrawer::setSortingLayerLookup([](std::string_view name) { return name == "Front" ? 5 : 0; });
    runtime.step();

    auto commands = draw(animation);
    ASSERT_EQ(commands.size(), 1u) << "the sprite bone has no sprite to size it";
    const DrawCommand& stick = commands[0];
    EXPECT_EQ(stick.kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(stick.sprite, nullptr);
    // The object is at x = 3 and the bone starts 1 further on, so it spans 4 to 6. The quad is
    // placed by its middle, 5, which is 500 pixels; length 2 and width 0.5 become 200 by 50.
    EXPECT_NEAR(stick.center.x, 500.f, 1e-3f);
    EXPECT_NEAR(stick.center.y, 0.f, 1e-3f);
    EXPECT_NEAR(stick.size.x, 200.f, 1e-3f);
    EXPECT_NEAR(stick.size.y, 50.f, 1e-3f);
    EXPECT_NEAR(stick.rotation, 0.f, 1e-3f);
    EXPECT_FALSE(stick.flipY);
    EXPECT_EQ(stick.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(stick.layer, 5);
    EXPECT_EQ(stick.order, 7);

    // Flipped, the bone starts at 3 - 1 = 2 and runs left to 0, so its middle is at 1, or 100
    // pixels.
    animation.skeleton().setFlipX(true);
    animation.skeleton().setColor({1.f, 1.f, 1.f, 0.5f});
    ASSERT_TRUE(animation.skeleton().setSkin("blue"));
    runtime.step();
    commands = draw(animation);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].center.x, 100.f, 1e-3f);
    // Half a turn can be reported as 180 or -180, hence the absolute value. The mirror is
    // expressed as this turn plus flipY.
    EXPECT_NEAR(std::abs(commands[0].rotation), 180.f, 1e-3f);
    EXPECT_TRUE(commands[0].flipY);
    // The skin replaces red with blue, and the skeleton's alpha of 0.5 is multiplied in.
    EXPECT_EQ(commands[0].color, (Color{0, 0, 1, 0.5f}));
}

TEST_F(SkeletonAnimationTest, SpriteBonesTakeTheSpritesSize) {
    auto flag = std::make_shared<Sprite>();
    flag->name = "Flags/red";
    flag->pixelSize = {50.f, 30.f};
    int lookups = 0;
    // Counts calls through references to locals; the fixture's TearDown removes the lambda after
    // the test.
    SkeletonDrawer::setSpriteLookup([&](std::string_view name) -> std::shared_ptr<const Sprite> {
        ++lookups;
        return name == "Flags/red" ? flag : nullptr;
    });
    Runtime runtime;
    auto& animation = Object::create("stick").addComponent<SkeletonAnimation>("stick", "idle");
    runtime.step();
    auto commands = draw(animation);
    ASSERT_EQ(commands.size(), 2u);
    // Commands follow the bone order of the skeleton, with the stick first and the flag second.
    // The flag has no length or width of its own, so its quad takes the 50 by 30 pixels of the
    // sprite.
    EXPECT_EQ(commands[1].sprite, flag);
    EXPECT_NEAR(commands[1].center.y, 100.f, 1e-3f);
    EXPECT_NEAR(commands[1].size.x, 50.f, 1e-3f);
    EXPECT_NEAR(commands[1].size.y, 30.f, 1e-3f);
    EXPECT_EQ(commands[1].color, Color::white());
    // A second draw without a skin change must reuse the sprite found before, which keeps the
    // count at 1. The stick names no sprite and asks for none.
    draw(animation);
    EXPECT_EQ(lookups, 1) << "sprites are looked up again only when the skin changes";
}

TEST_F(SkeletonAnimationTest, InactiveObjectsDrawNothing) {
    Runtime runtime;
    Object& object = Object::create("stick");
    auto& animation = object.addComponent<SkeletonAnimation>("stick", "idle");
    object.setActive(false);
    EXPECT_TRUE(draw(animation).empty());
}

// The hook changes the bone's local y from 0 to 1 after posing. World positions must be worked out
// after that: object y 2 plus bone y 1 gives 3, where the unedited pose would give 2.
TEST_F(SkeletonAnimationTest, BoneSteeredInPoseHookMovesTheBoneInTheWorld) {
    Runtime runtime;
    auto& animation = Object::create("stick").addComponent<SkeletonAnimation>("stick", "idle");
    animation.transform().setPosition({0.f, 2.f, 0.f});
    animation.onPoseApplied.add(&animation, [](SkeletonAnimation& a) { a.skeleton().findBone("stick")->y = 1.f; });
    runtime.step();
    const Vec3 stick = animation.boneWorldPosition("stick");
    EXPECT_NEAR(stick.x, 1.f, 1e-5f);
    EXPECT_NEAR(stick.y, 3.f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, SwitchingDataEndsTracksAndKeepsListeners) {
    std::vector<std::string> ended;
    Runtime runtime;
    auto& animation = Object::create("stick").addComponent<SkeletonAnimation>("stick", "idle");
    animation.state().onEnd.add(&ended, [&](TrackEntry& e) { ended.push_back(e.animationName()); });
    LogCapture log;
    // There is no file of this name, so the switch also covers a failed load: the running track
    // ends, the error names the path and a placeholder carrying the requested name takes over. The
    // listener was added before the switch and still hears the end.
    animation.setSkeletonData("ghost");
    EXPECT_EQ(ended, (std::vector<std::string>{"idle"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Skeletons/ghost.json"));
    EXPECT_EQ(animation.skeleton().data().name, "ghost");
    // The placeholder must offer an "idle" animation, so code that starts one by name still gets a
    // track entry.
    ASSERT_NE(animation.state().setAnimation(0, "idle", true), nullptr);
    runtime.step();
    EXPECT_EQ(draw(animation).size(), 1u) << "the placeholder is drawn";
}

} // namespace
} // namespace engine
