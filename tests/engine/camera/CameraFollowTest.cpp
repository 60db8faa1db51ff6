/*
 * Drives CameraRig2D through whole frames and checks where it leaves the camera. A test builds a
 * CameraScene, adds a rig and targets, steps the runtime and then reads the camera's position. The
 * rig aims at the average of its targets, weighted separately for x and y, and leaves z alone.
 * Further tests cover targets that blend in, die, are removed or are added twice, smoothed
 * following, a rig that sits on another object than its camera, and the listeners told of each
 * move.
 */
#include "CameraScene.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using camera_test::CameraScene;
using engine::Object;
using engine::Vec2;

namespace {

// The two influences are weights for x and y on their own, and a weight of 0 takes the target out
// of that axis. The offset is added to the target's position: (1, 1) with (2, -1) puts the camera
// at (3, 0).
struct TargetSpec {
    Vec2 at;
    float influenceH;
    float influenceV;
    Vec2 offset{};
};

struct FollowCase {
    const char* name;
    std::vector<TargetSpec> targets;
    Vec2 cameraStart;
    Vec2 expected;
};

// GoogleTest prints the parameter through this operator when a case fails. Without it the output
// would be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FollowCase& c) { return out << c.name; }

class CameraFollow : public ::testing::TestWithParam<FollowCase> {};

// On each axis the camera goes to the sum of position times influence, divided by the sum of
// influences. For TwoTargetsWeighted, x is (0 * 1 + 4 * 3) / 4 = 3 and y is (0 * 1 + 8 * 1) / 2 =
// 4. Where the influences add up to 0, or there are no targets, the camera keeps its own
// coordinate.
TEST_P(CameraFollow, PlacesCameraAtWeightedTargets) {
    CameraScene scene;
    auto& rig = scene.addRig();
    scene.cameraObject.transform().setPosition({GetParam().cameraStart.x, GetParam().cameraStart.y, -10.f});
    for (const TargetSpec& spec : GetParam().targets) {
        Object& target = CameraScene::makeTarget("target", spec.at);
        // The 0 before the offset is the blend time, so the target counts in full from the first
        // frame.
        rig.addTarget(&target, spec.influenceH, spec.influenceV, 0.f, spec.offset);
    }
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(scene.cameraPosition().y, GetParam().expected.y);
    EXPECT_FLOAT_EQ(scene.cameraPosition().z, -10.f);
}

const FollowCase kFollowCases[] = {
    {"OneTargetFullInfluence", {{{3.f, 2.f}, 1.f, 1.f}}, {0.f, 0.f}, {3.f, 2.f}},
    {"TwoTargetsWeighted", {{{0.f, 0.f}, 1.f, 1.f}, {{4.f, 8.f}, 3.f, 1.f}}, {0.f, 0.f}, {3.f, 4.f}},
    {"HorizontalOnlyKeepsY", {{{5.f, 7.f}, 1.f, 0.f}}, {0.f, -2.f}, {5.f, -2.f}},
    {"VerticalOnlyKeepsX", {{{5.f, 7.f}, 0.f, 1.f}}, {-1.f, 0.f}, {-1.f, 7.f}},
    {"Offset", {{{1.f, 1.f}, 1.f, 1.f, {2.f, -1.f}}}, {0.f, 0.f}, {3.f, 0.f}},
    {"NoInfluenceKeepsCamera", {{{5.f, 5.f}, 0.f, 0.f}}, {1.f, 2.f}, {1.f, 2.f}},
    {"NoTargetsKeepsCamera", {}, {1.f, 2.f}, {1.f, 2.f}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CameraFollow, ::testing::ValuesIn(kFollowCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Moves its object in the late update, as the game's falling objects do.
class LateMover final : public engine::Component {
public:
    void lateUpdate() override { transform().translate({1.f, 0.f, 0.f}); }
};

// The rig has to place the camera after the late updates have run. If it went earlier, the camera
// would trail the hero by the one unit that LateMover adds each frame.
TEST(CameraFollowFrame, SeesTargetsMovedInLateUpdate) {
    CameraScene scene;
    auto& rig = scene.addRig();
    Object& hero = CameraScene::makeTarget("hero", {0.f, 0.f});
    hero.addComponent<LateMover>();
    rig.addTarget(&hero);
    for (int frame = 0; frame < 3; ++frame) {
        scene.runtime.step();
        EXPECT_EQ(scene.cameraPosition().xy(), hero.transform().position().xy());
    }
}

// A lone target blends in too, starting from where the camera stands: after 0.25 s x is 10 *
// 0.15625 = 1.5625. The repeated 10 checks that the camera stays put once the blend is over, and
// the move to (12, 3) that it then follows within a single frame.
TEST(CameraFollowBlend, BlendsInOverItsDuration) {
    CameraScene scene;
    auto& rig = scene.addRig();
    Object& target = CameraScene::makeTarget("target", {10.f, 0.f});
    rig.addTarget(&target, 1.f, 1.f, 1.f);
    // Smoothstep of the elapsed share: 0.25 -> 0.15625, 0.5 -> 0.5, 0.75 -> 0.84375, then there.
    const float expected[] = {1.5625f, 5.f, 8.4375f, 10.f, 10.f};
    for (float x : expected) {
        scene.runtime.stepFrame(0.25);
        EXPECT_FLOAT_EQ(scene.cameraPosition().x, x);
        EXPECT_FLOAT_EQ(scene.cameraPosition().y, 0.f);
    }
    target.transform().setPosition({12.f, 3.f});
    scene.runtime.stepFrame(0.25);
    EXPECT_EQ(scene.cameraPosition().xy(), (Vec2{12.f, 3.f}));
}

// Thirty frames are half of the one-second blend, where smoothstep gives 0.5. The camera is then
// halfway from the hero at 0 to the shared average of 4, which is 2. Scaling just the boss's
// weight would give 8 * 0.5 / 1.5, about 2.67, instead.
TEST(CameraFollowBlend, BlendedTargetJoinsTheOthers) {
    CameraScene scene;
    auto& rig = scene.addRig();
    Object& hero = CameraScene::makeTarget("hero", {0.f, 0.f});
    Object& boss = CameraScene::makeTarget("boss", {8.f, 0.f});
    rig.addTarget(&hero);
    scene.runtime.step();
    rig.addTarget(&boss, 1.f, 1.f, 1.f);
    scene.runtime.runFrames(30);
    EXPECT_NEAR(scene.cameraPosition().x, 2.f, 1e-4f);
    scene.runtime.runFrames(30);
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 4.f);
}

// The rig must drop destroyed targets by itself, since nobody calls removeTarget here. When the
// last one goes, the camera holds its place. The first target is moved to (-2, 1) beforehand so
// that holding can be told from a jump to the origin.
TEST(CameraFollowTargets, DeadTargetsDropOut) {
    CameraScene scene;
    auto& rig = scene.addRig();
    Object& a = CameraScene::makeTarget("a", {0.f, 0.f});
    Object& b = CameraScene::makeTarget("b", {6.f, 2.f});
    rig.addTarget(&a);
    rig.addTarget(&b);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 3.f);

    Object::destroy(&b);
    scene.runtime.runFrames(2);
    EXPECT_EQ(rig.targets().size(), 1u);
    EXPECT_EQ(scene.cameraPosition().xy(), (Vec2{0.f, 0.f}));

    a.transform().setPosition({-2.f, 1.f});
    scene.runtime.step();
    Object::destroy(&a);
    scene.runtime.runFrames(2);
    EXPECT_TRUE(rig.targets().empty());
    EXPECT_EQ(scene.cameraPosition().xy(), (Vec2{-2.f, 1.f}));
}

TEST(CameraFollowTargets, RemoveAndReAdd) {
    CameraScene scene;
    auto& rig = scene.addRig();
    Object& a = CameraScene::makeTarget("a", {0.f, 0.f});
    Object& b = CameraScene::makeTarget("b", {6.f, 0.f});
    rig.addTarget(&a);
    rig.addTarget(&b);
    // Adding a known target again updates its influence and makes no second entry. The average is
    // (0 * 1 + 6 * 2) / 3 = 4, where a duplicate would pull it to 18 / 4 = 4.5.
    rig.addTarget(&b, 2.f, 1.f);
    EXPECT_EQ(rig.targets().size(), 2u);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 4.f);

    EXPECT_TRUE(rig.removeTarget(&b));
    EXPECT_FALSE(rig.removeTarget(&b));
    scene.runtime.step();
    EXPECT_FLOAT_EQ(scene.cameraPosition().x, 0.f);
}

// The camera must gain ground in each of the 120 frames and never pass the target. The strict
// comparison fails once a step is too small for a float to show, so the smoothness and the frame
// count have to be changed together.
TEST(CameraFollowSmoothing, ApproachesWithoutOvershoot) {
    CameraScene scene;
    auto& rig = scene.addRig();
    rig.setFollowSmoothness(0.2f);
    Object& target = CameraScene::makeTarget("target", {10.f, 0.f});
    rig.addTarget(&target);
    float last = 0.f;
    for (int frame = 0; frame < 120; ++frame) {
        scene.runtime.step();
        float x = scene.cameraPosition().x;
        EXPECT_GT(x, last);
        EXPECT_LE(x, 10.f);
        last = x;
    }
    EXPECT_NEAR(last, 10.f, 1e-3f);
}

// With setCamera the rig moves the given camera and not the object it sits on, which must stay at
// the origin. The camera keeps its z of -10.
TEST(CameraRigSetup, DrivesAnotherObjectsCamera) {
    CameraScene scene;
    Object& rigObject = Object::create("rig");
    auto& rig = rigObject.addComponent<engine::CameraRig2D>();
    rig.setCamera(&scene.camera);
    Object& target = CameraScene::makeTarget("target", {4.f, -1.f});
    rig.addTarget(&target);
    scene.runtime.step();
    EXPECT_EQ(scene.cameraPosition(), (engine::Vec3{4.f, -1.f, -10.f}));
    EXPECT_EQ(rigObject.transform().position(), (engine::Vec3{}));
}

// A bare Runtime is used because CameraScene would supply a camera. Three frames must give one
// warning, not one per frame.
TEST(CameraRigSetup, WithoutCameraWarnsOnce) {
    engine::LogCapture log;
    engine::Runtime runtime;
    Object& rigObject = Object::create("rig");
    rigObject.addComponent<engine::CameraRig2D>();
    runtime.runFrames(3);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no camera"));
}

// Records the camera's x when the rig says it has moved.
class MovedProbe final : public engine::Component {
public:
    // Holds a reference to the caller's vector, which therefore has to outlive the probe.
    explicit MovedProbe(std::vector<float>& seen) : seen_(seen) {}
    void watch(engine::CameraRig2D& rig) {
        // Passing this names the probe as the listener's owner, which lets the rig drop the
        // callback once the probe is gone. The lambda keeps both the probe and the rig by
        // reference.
        rig.addMovedListener(this, [this, &rig] { seen_.push_back(rig.camera()->transform().position().x); });
    }

private:
    std::vector<float>& seen_;
};

// The vector is declared before the scene so that it is destroyed after it. The values 1 and 5
// show that a listener runs once the camera has its new place for that frame.
TEST(CameraRigMoved, ListenersSeeThisFramesCameraUntilTheirOwnerIsGone) {
    std::vector<float> seen;
    CameraScene scene;
    auto& rig = scene.addRig();
    Object& hero = CameraScene::makeTarget("hero", {1.f, 0.f});
    rig.addTarget(&hero);
    Object& background = Object::create("background");
    background.addComponent<MovedProbe>(seen).watch(rig);

    scene.runtime.step();
    hero.transform().setPosition({5.f, 0.f});
    scene.runtime.step();
    EXPECT_EQ(seen, (std::vector<float>{1.f, 5.f}));

    Object::destroy(&background);
    scene.runtime.runFrames(3);
    // Three frames after the destroy call add just one entry, so the probe is still told of one
    // more move before it goes.
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
