/*
 * Checks how a Skeleton places its bones, layers its skins and tints, and takes poses from an
 * AnimationState, against numbers worked out by hand. The first tests share one three-bone chain,
 * while the animation tests use anim_test::timingData(). Data flows one way: a test or
 * AnimationState::apply() writes local bone values, and updateWorldTransform() turns them into
 * world positions. A test that reads world values must therefore update after its last change.
 */
#include "AnimTestData.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Parsed on the first call and then shared as const data, so a test can change the bones of its
// own Skeleton without touching the next test. The gold skin gives the hand a sprite but no
// colour, which the skin test needs to see the default colour show through.
std::shared_ptr<const SkeletonData> chainData() {
    static const auto data = SkeletonJson::parse(nlohmann::json::parse(R"({
      "bones": [
        { "name": "root", "x": 0.5 },
        { "name": "arm", "parent": "root", "x": 1, "rotation": 90, "length": 2, "width": 0.5, "color": "#FF0000" },
        { "name": "hand", "parent": "arm", "x": 2, "rotation": -60, "scaleX": 2, "length": 0.5, "width": 0.5, "color": "#00FF0080", "sprite": "Hands/open" }
      ],
      "skins": {
        "default": { "hand": { "color": "#0000FF" } },
        "gold": { "arm": { "color": "#FFD700" }, "hand": { "sprite": "Hands/gold" } }
      }
    })"), "chain", "chain.json");
    return data;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

struct PositionCase {
    const char* name;
    bool flipX;
    Vec2 hand;
    float handRotation;
};

class BonePositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(BonePositions, FollowTheParentChain) {
    const PositionCase& c = GetParam();
    Skeleton skeleton(chainData());
    skeleton.setFlipX(c.flipX);
    // World values are computed here from the local ones, so the flip has to be set before this
    // call to show in the results.
    skeleton.updateWorldTransform();
    expectNear(*skeleton.bonePosition("hand"), c.hand);
    EXPECT_NEAR(skeleton.findBone("hand")->worldRotation(), c.handRotation, 1e-3f);
}

// root at x 0.5; arm 1 further along x and turned up; the hand 2 along the arm, so at
// (1.5, 2), turned back 60 degrees to 30. Mirroring negates x and turns 30 into 150.
INSTANTIATE_TEST_SUITE_P(Skeleton, BonePositions,
                         ::testing::Values(PositionCase{"Plain", false, {1.5f, 2.f}, 30.f},
                                           PositionCase{"FlipX", true, {-1.5f, 2.f}, 150.f}),
                         [](const ::testing::TestParamInfo<PositionCase>& tp) { return std::string(tp.param.name); });

// The hand sits at (1.5, 2) in the skeleton. The owner's scale of 2 and position (10, 1) make that
// 10 + 2 * 1.5 = 13 and 1 + 2 * 2 = 5. An unknown bone gives the owner's own position and a
// warning with the bone's name.
TEST(Skeleton, BoneWorldPositionGoesThroughTheOwnersTransform) {
    Runtime runtime;
    Object& owner = Object::create("hero");
    owner.transform().setPosition({10.f, 1.f, 0.f});
    owner.transform().setLocalScale({2.f, 2.f, 1.f});
    Skeleton skeleton(chainData());
    skeleton.updateWorldTransform();
    const Vec3 hand = skeleton.boneWorldPosition("hand", owner.transform());
    expectNear(hand.xy(), {13.f, 5.f});
    LogCapture log;
    expectNear(skeleton.boneWorldPosition("tail", owner.transform()).xy(), {10.f, 1.f});
    EXPECT_TRUE(log.contains(LogLevel::Warning, "tail"));
}

// With the arm at 0 degrees the chain lies flat along x: 0.5 + 1 + 2 = 3.5. The set-up pose brings
// the 90 degrees back.
TEST(Skeleton, GameCodeCanSteerABoneAfterThePose) {
    Skeleton skeleton(chainData());
    skeleton.findBone("arm")->rotation = 0.f;
    skeleton.updateWorldTransform();
    expectNear(*skeleton.bonePosition("hand"), {3.5f, 0.f});
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    expectNear(*skeleton.bonePosition("hand"), {1.5f, 2.f});
}

// Looks are indexed in bone order: 0 root, 1 arm, 2 hand. A field comes from the chosen skin, else
// from the default skin, else from the bone itself. The hand is thus blue instead of its own
// green, and under gold it stays blue while its sprite changes.
TEST(Skeleton, SkinsOverrideTheDefaultLook) {
    Skeleton skeleton(chainData());
    EXPECT_EQ(skeleton.skinName(), "default");
    EXPECT_EQ(skeleton.look(1).color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(skeleton.look(2).color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(skeleton.look(2).sprite, "Hands/open");
    EXPECT_FALSE(skeleton.look(0).visible());

    const auto revision = skeleton.skinRevision();
    ASSERT_TRUE(skeleton.setSkin("gold"));
    EXPECT_NE(skeleton.skinRevision(), revision);
    EXPECT_NEAR(skeleton.look(1).color->g, 215.f / 255.f, 1e-6f);
    EXPECT_EQ(skeleton.look(2).color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(skeleton.look(2).sprite, "Hands/gold");

    LogCapture log;
    // A failed change must leave the gold skin in place.
    EXPECT_FALSE(skeleton.setSkin("rainbow"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "rainbow"));
    EXPECT_EQ(skeleton.skinName(), "gold");

    ASSERT_TRUE(skeleton.setSkin("default"));
    EXPECT_EQ(skeleton.look(2).sprite, "Hands/open");
}

// The arm's red is skin 1 * bone 0.5 * tint 0 = 0, its green is 0 because the skin has none, and
// its alpha is 1 * 0.5 * 1 = 0.5. A white tint leaves the red at 0.5.
TEST(Skeleton, TintMultipliesSkinAndBoneColours) {
    Skeleton skeleton(chainData());
    skeleton.findBone("arm")->color = {0.5f, 1.f, 1.f, 0.5f};
    skeleton.setColor({0.f, 0.7f, 1.f, 1.f});
    const Color arm = skeleton.drawColor(1);
    EXPECT_FLOAT_EQ(arm.r, 0.f);
    EXPECT_FLOAT_EQ(arm.g, 0.f);
    EXPECT_FLOAT_EQ(arm.a, 0.5f);
    skeleton.setColor(Color::white());
    EXPECT_FLOAT_EQ(skeleton.drawColor(1).r, 0.5f);
}

struct PoseCase {
    const char* name;
    float time;
    float rotation;
    Vec2 position;
    Vec2 scale;
    float alpha;
};

class AnimationPose : public ::testing::TestWithParam<PoseCase> {};

TEST_P(AnimationPose, KeysBlendLinearlyOrHoldWhenStepped) {
    const PoseCase& c = GetParam();
    AnimationState state(anim_test::timingData());
    Skeleton skeleton(anim_test::timingData());
    // Setting the track time jumps straight to the moment under test, so no update() is needed
    // before apply().
    state.setAnimation(0, "swing", false)->setTrackTime(c.time);
    state.apply(skeleton);
    const Bone& arm = *skeleton.findBone("arm");
    EXPECT_NEAR(arm.rotation, c.rotation, 1e-4f);
    expectNear({arm.x, arm.y}, c.position);
    expectNear({arm.scaleX, arm.scaleY}, c.scale);
    EXPECT_NEAR(arm.color.a, c.alpha, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Skeleton, AnimationPose,
                         ::testing::Values(PoseCase{"Start", 0.f, 0.f, {0, 0}, {1, 1}, 1.f},
                                           PoseCase{"Quarter", 0.25f, 22.5f, {0.5f, 1.f}, {1.5f, 1.25f}, 0.75f},
                                           // the stepped key at 0.5 holds until the next one
                                           PoseCase{"Stepped", 0.75f, 67.5f, {1.f, 2.f}, {2.5f, 1.75f}, 0.25f},
                                           PoseCase{"PastTheEnd", 3.f, 90.f, {3.f, 4.f}, {3.f, 2.f}, 0.f}),
                         [](const ::testing::TestParamInfo<PoseCase>& tp) { return std::string(tp.param.name); });

// The empty animation takes over in 0.5 s, so the old 90 degrees are still whole before any
// update, half gone (45) after 0.25 s and gone after 0.5 s. The last step goes past the end of the
// mix, where a leftover of the old pose would show.
TEST(Skeleton, MixFadesTheOldPoseOut) {
    AnimationState state(anim_test::timingData());
    Skeleton skeleton(anim_test::timingData());
    state.setAnimation(0, "swing", false)->setTrackTime(1.f);
    state.setEmptyAnimation(0, 0.5f);
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 90.f, 1e-4f);
    state.update(0.25f);
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 45.f, 1e-3f);
    state.update(0.25f);
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 0.f, 1e-4f);
    state.update(0.25f);
    state.apply(skeleton);
    EXPECT_NEAR(skeleton.findBone("arm")->rotation, 0.f, 1e-4f) << "after the mix the bones keep the set-up pose";
}

} // namespace
} // namespace engine
