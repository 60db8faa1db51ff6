/*
 * Checks that a follower object sits on a named bone of a skeleton in the same frame the pose is
 * made. The fixture writes a small arm skeleton to a temporary assets folder, because the
 * component loads its skeleton by name through static paths and a static cache. The tests step a
 * Runtime and compare the follower's transform with positions worked out from the arm's angle.
 * Paths, cache and sprite lookup are shared by the whole process, so they are set before a
 * skeleton is created and reset afterwards.
 */
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace engine {
namespace {

// An arm of length 2 from (1, 0) that "sweep" turns from 0 to 90 degrees in a second, with an
// eye bone at its tip.
constexpr const char* kArm = R"({
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 1, "length": 2, "width": 0.2, "color": "#FF0000" },
    { "name": "eye", "parent": "arm", "x": 2 }
  ],
  "animations": {
    "sweep": { "duration": 1, "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } } }
  }
})";

class BoneFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer; the finished name is
        // read back from the same string.
        std::string pattern = (fs::temp_directory_path() / "zh-follow-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "Skeletons");
        std::ofstream(root_ / "Skeletons" / "arm.json") << kArm;
        Paths::setAssetsDir(root_.string());
        SkeletonDrawer::setSpriteLookup([](std::string_view) { return std::shared_ptr<const Sprite>(); });
        // Dropping cached skeletons makes "arm" load from the new folder rather than from data an
        // earlier test left behind.
        SkeletonDataCache::clear();
    }
    void TearDown() override {
        SkeletonDrawer::setSpriteLookup(nullptr);
        SkeletonDataCache::clear();
        Paths::reset();
        std::error_code ec;
        // This overload reports a failed delete through ec instead of throwing out of TearDown.
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

struct FollowCase {
    const char* name;
    bool flipped;
    // The eye as a child of the skeleton's object rather than an object of its own, made
    // before the skeleton so that its updates run first.
    bool child;
    // Added to the bone's angle: 45 degrees with an offset of -90 gives -45.
    float rotationOffset;
    float expectedRotation; // after half the sweep
};

class BoneFollowing : public BoneFollowerTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(BoneFollowing, TracksTheKeyframedBoneInTheSameFrame) {
    const FollowCase& c = GetParam();
    Runtime runtime;
    Object* eye = c.child ? nullptr : &Object::create("eye");
    Object& body = Object::create("body");
    body.transform().setPosition({10.f, 5.f, 0.f});
    if (c.child) eye = &Object::create("eye", &body);
    eye->transform().setPosition({0.f, 0.f, 3.f});
    auto& animation = body.addComponent<SkeletonAnimation>("arm", "sweep", false);
    animation.skeleton().setFlipX(c.flipped);
    auto& follower = eye->addComponent<BoneFollower>(animation, "eye");
    follower.rotationOffset = c.rotationOffset;

    runtime.runFrames(30); // half a second: the arm stands at 45 degrees
    // Confirms the clock first, because the positions below hold only at half the sweep.
    ASSERT_NEAR(animation.state().getCurrent(0)->trackTime(), 0.5f, 1e-4f);
    // The eye is 2 along an arm that starts 1 from the body: 1 + 2 * cos 45 is about 2.414, so x
    // is 12.414, or 7.586 when flipped. Flipping leaves y at 5 + 1.414.
    const float reach = 1.f + 2.f * std::cos(45.f * kDeg2Rad);
    const float side = c.flipped ? -1.f : 1.f;
    const Vec3 at = eye->transform().position();
    EXPECT_NEAR(at.x, 10.f + side * reach, 1e-3f);
    EXPECT_NEAR(at.y, 5.f + 2.f * std::sin(45.f * kDeg2Rad), 1e-3f);
    EXPECT_NEAR(at.z, 3.f, 1e-4f) << "the follower keeps its own depth";
    // The remainder compares angles modulo a full turn, so 315 and -45 count as equal.
    EXPECT_NEAR(std::remainder(eye->transform().rotationZ() - c.expectedRotation, 360.f), 0.f, 1e-2f);
    EXPECT_NEAR(at.x, animation.boneWorldPosition("eye").x, 1e-3f) << "where the skeleton draws the bone";
}

// Mirroring in x turns a direction of 45 degrees into 180 - 45 = 135.
INSTANTIATE_TEST_SUITE_P(BoneFollower, BoneFollowing,
                         ::testing::Values(FollowCase{"Plain", false, false, 0.f, 45.f},
                                           FollowCase{"Flipped", true, false, 0.f, 135.f},
                                           FollowCase{"ChildWithOffset", false, true, -90.f, -45.f},
                                           FollowCase{"FlippedChild", true, true, 0.f, 135.f}),
                         [](const ::testing::TestParamInfo<FollowCase>& tp) { return std::string(tp.param.name); });

// The hook writes 180 after the animation has posed the arm, which puts the eye at 1 - 2 = -1. A
// follower that used the animated angle would sit near x = 3, since three frames of the sweep turn
// the arm only about 4.5 degrees.
TEST_F(BoneFollowerTest, SeesBoneWritesMadeAfterThePose) {
    Runtime runtime;
    Object& body = Object::create("body");
    auto& animation = body.addComponent<SkeletonAnimation>("arm", "sweep", false);
    Object& eye = Object::create("eye");
    eye.addComponent<BoneFollower>(animation, "eye");
    // A turret aiming its gun: the game overrides the animated rotation every pose.
    animation.onPoseApplied.add(&eye, [](SkeletonAnimation& a) { a.skeleton().findBone("arm")->rotation = 180.f; });
    runtime.runFrames(3);
    EXPECT_NEAR(eye.transform().position().x, -1.f, 1e-3f);
    EXPECT_NEAR(eye.transform().position().y, 0.f, 1e-3f);
}

TEST_F(BoneFollowerTest, StaysWhereItWasOnceTheSkeletonIsGoneOrTheBoneUnknown) {
    Runtime runtime;
    Object& body = Object::create("body");
    auto& animation = body.addComponent<SkeletonAnimation>("arm", "sweep", false);
    Object& eye = Object::create("eye");
    auto& follower = eye.addComponent<BoneFollower>(animation, "eye");
    runtime.runFrames(30);
    const Vec3 last = eye.transform().position();
    // The follower must notice that its target is gone: skeleton() turns null and the eye keeps x
    // near 2.414 from the 45 degree pose.
    Object::destroy(&body);
    runtime.runFrames(5);
    EXPECT_EQ(follower.skeleton(), nullptr);
    EXPECT_EQ(eye.transform().position().x, last.x);

    Object& other = Object::create("other");
    auto& second = other.addComponent<SkeletonAnimation>("arm", "sweep", false);
    follower.setTarget(second, "nose");
    runtime.runFrames(5);
    EXPECT_EQ(eye.transform().position().x, last.x) << "an unknown bone leaves the follower put";
    // No frame runs before the check, so setTarget itself has to move the eye. The second arm has
    // turned only a few degrees, so x jumps from about 2.414 to nearly 3.
    follower.setTarget(second, "eye");
    EXPECT_NEAR(eye.transform().position().x, second.boneWorldPosition("eye").x, 1e-3f) << "moved at once";
}

} // namespace
} // namespace engine
