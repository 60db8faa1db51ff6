/*
 * Checks how CameraShake displaces a camera over time and that the camera returns exactly to where
 * it belongs. ShakeScene places the camera under a following rig, under an idle rig or on its own,
 * and rest() tells where it would be without the shake. Tests start a shake, step the runtime and
 * compare the camera or the shake's own offset with that rest. The random generator and the time
 * scale are global, so tests seed the first when they need repeatable numbers and set the second
 * back to 1 after a pause.
 */
#include "CameraScene.h"

#include "engine/camera/CameraShake.h"
#include "engine/core/Time.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using camera_test::CameraScene;
using engine::CameraShake;
using engine::CameraTime;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// The length of one runtime step in seconds. The envelope test adds it up to know how far the fade
// has come, so it must match the runtime's frame.
constexpr float kFrame = 1.f / 60.f;
constexpr float kTolerance = 1e-4f;

// Walks its object right a little every frame.
class Walker final : public engine::Component {
public:
    // Three units a second make 0.05 a frame, which keeps the followed camera moving under the
    // shake.
    void update() override { transform().translate({3.f * engine::Time::deltaTime(), 0.f, 0.f}); }
};

// Rotation as a signed angle, so a small turn either way reads small.
float signedRotation(const engine::Transform& t) {
    // For example, 355 degrees reads as -5.
    float z = engine::math::wrapDegrees(t.rotationZ());
    return z > 180.f ? z - 360.f : z;
}

enum class Rig { FollowingHero, WithoutTargets, None };

// The camera with a shake: followed by a rig onto a walking hero, under a rig that has
// nothing to follow (the shake must not creep into the position it keeps), or alone.
struct ShakeScene : CameraScene {
    // The members, the shake among them, are initialised before this body runs, so the shake is on
    // the camera before the rig is. The early return keeps the following setup at the scene's
    // default start.
    explicit ShakeScene(Rig rig) {
        if (rig == Rig::FollowingHero) {
            hero = &makeTarget("hero", {2.f, 1.f});
            hero->addComponent<Walker>();
            addRig().addTarget(hero);
            return;
        }
        cameraObject.transform().setPosition({3.f, 4.f, -10.f});
        if (rig == Rig::WithoutTargets) addRig();
    }
    // Must be read after the step it is compared with, because the hero's x changes each frame.
    // Walker leaves y alone, so the hero's 1 can stand as a constant.
    Vec3 rest() const { return hero ? Vec3{hero->transform().position().x, 1.f, -10.f} : Vec3{3.f, 4.f, -10.f}; }

    CameraShake& shake = cameraObject.addComponent<CameraShake>();
    Object* hero = nullptr;
};

struct ShakeSetup {
    const char* name;
    Rig rig;
};

std::ostream& operator<<(std::ostream& out, const ShakeSetup& c) { return out << c.name; }

class CameraShakeEnvelope : public ::testing::TestWithParam<ShakeSetup> {};

// The strength fades in a straight line over the one second: after 30 frames x may be off by 0.5,
// y by 0.25 and the rotation by 2.5 degrees. At the end the camera must equal its rest exactly, so
// no remainder of the offset may stay behind, and three more frames must not bring any back.
TEST_P(CameraShakeEnvelope, StaysWithinTheFadingStrengthAndEndsExactlyAtRest) {
    ShakeScene scene(GetParam().rig);
    engine::Random::seed(7);
    scene.shake.shake(1.f, {1.f, 0.5f}, 10, 90.f, -1.f, {0.f, 0.f, 5.f}, 0.1f);
    float elapsed = 0.f;
    float peak = 0.f;
    int frames = 0;
    // The cap of 120 frames ends the loop if the shake doesn't.
    while (scene.shake.isShaking() && frames < 120) {
        scene.runtime.step();
        elapsed += kFrame;
        ++frames;
        Vec3 off = scene.cameraPosition() - scene.rest();
        float fade = std::max(0.f, 1.f - elapsed);
        EXPECT_LE(std::fabs(off.x), 1.f * fade + kTolerance) << "frame " << frames;
        EXPECT_LE(std::fabs(off.y), 0.5f * fade + kTolerance) << "frame " << frames;
        EXPECT_LE(std::fabs(signedRotation(scene.cameraObject.transform())), 5.f * fade + kTolerance);
        EXPECT_NEAR(off.x, scene.shake.offset().x, kTolerance);
        EXPECT_NEAR(off.y, scene.shake.offset().y, kTolerance);
        peak = std::max(peak, std::fabs(off.x) + std::fabs(off.y));
    }
    EXPECT_NEAR(frames, 60, 1);
    // Without this, a shake that never moved the camera would pass the bounds above.
    EXPECT_GT(peak, 0.5f);
    EXPECT_EQ(scene.cameraPosition(), scene.rest());
    EXPECT_EQ(scene.cameraObject.transform().rotationZ(), 0.f);

    scene.runtime.runFrames(3);
    EXPECT_EQ(scene.cameraPosition(), scene.rest());
}

const ShakeSetup kShakeSetups[] = {
    {"OnTopOfTheFollow", Rig::FollowingHero}, {"RigWithoutTargets", Rig::WithoutTargets}, {"Alone", Rig::None}};

INSTANTIATE_TEST_SUITE_P(Setups, CameraShakeEnvelope, ::testing::ValuesIn(kShakeSetups),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Records the shake's own offsets and not camera positions, since the hero walks on between
// recordings. The 30 frames cover the whole half second, and stop() makes sure the next recording
// starts with no shake running.
std::vector<Vec2> record(ShakeScene& scene, std::uint32_t seed) {
    engine::Random::seed(seed);
    scene.shake.shake(0.5f, {1.f, 1.f});
    std::vector<Vec2> offsets;
    for (int i = 0; i < 30; ++i) {
        scene.runtime.step();
        offsets.push_back(scene.shake.offset());
    }
    scene.shake.stop();
    return offsets;
}

TEST(CameraShakeSeed, SameSeedRepeatsTheShake) {
    ShakeScene scene(Rig::FollowingHero);
    std::vector<Vec2> first = record(scene, 11);
    EXPECT_EQ(record(scene, 11), first);
    // A second seed has to differ, or a shake that ignores the generator would pass.
    EXPECT_NE(record(scene, 12), first);
}

class CameraShakeVibrato : public ::testing::TestWithParam<int> {};

// With no randomness the shake swings straight back and forth along its first direction.
TEST_P(CameraShakeVibrato, ChangesDirectionVibratoTimesASecond) {
    ShakeScene scene(Rig::FollowingHero);
    int vibrato = GetParam();
    scene.shake.shake(1.f, {1.f, 1.f}, vibrato, 0.f, 0.f, {}, 0.f);
    int reversals = 0;
    float last = 0.f;
    while (scene.shake.isShaking()) {
        scene.runtime.step();
        float x = scene.shake.offset().x;
        EXPECT_NEAR(scene.shake.offset().y, 0.f, 1e-5f);
        if (last != 0.f && x != 0.f && (x > 0.f) != (last > 0.f)) ++reversals;
        if (x != 0.f) last = x;
    }
    EXPECT_EQ(reversals, vibrato - 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, CameraShakeVibrato, ::testing::Values(5, 10, 20));

struct TimeCase {
    const char* name;
    CameraTime time;
    bool holdsWhenPaused;
};

std::ostream& operator<<(std::ostream& out, const TimeCase& c) { return out << c.name; }

class CameraShakeClock : public ::testing::TestWithParam<TimeCase> {};

TEST_P(CameraShakeClock, PausedGameHoldsOnlyScaledShakes) {
    ShakeScene scene(Rig::FollowingHero);
    scene.shake.shake(0.5f, {1.f, 1.f}, 10, 90.f, -1.f, {}, 0.1f, GetParam().time);
    scene.runtime.runFrames(6);
    engine::Time::setTimeScale(0.f);
    Vec3 paused = scene.cameraPosition();
    // The camera must be off its rest here, or holding still and having returned would look the
    // same.
    ASSERT_NE(paused, scene.rest());
    scene.runtime.runFrames(60);
    if (GetParam().holdsWhenPaused) {
        EXPECT_TRUE(scene.shake.isShaking());
        EXPECT_EQ(scene.cameraPosition(), paused);
    } else {
        EXPECT_FALSE(scene.shake.isShaking());
        EXPECT_EQ(scene.cameraPosition(), scene.rest());
    }
    engine::Time::setTimeScale(1.f);
    scene.runtime.runFrames(60);
    EXPECT_FALSE(scene.shake.isShaking());
    EXPECT_EQ(scene.cameraPosition(), scene.rest());
}

const TimeCase kTimeCases[] = {{"Scaled", CameraTime::Scaled, true}, {"Unscaled", CameraTime::Unscaled, false}};

INSTANTIATE_TEST_SUITE_P(Clocks, CameraShakeClock, ::testing::ValuesIn(kTimeCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The tighter bound applies from the first frame after the second call, so the old strength of 2
// can't be mixed in. The length restarts as well: about 30 frames for 0.5 s, not what was left of
// the 2 s.
TEST(CameraShakeOverlap, NewShakeReplacesTheRunningOne) {
    ShakeScene scene(Rig::FollowingHero);
    scene.shake.shake(2.f, {2.f, 2.f});
    scene.runtime.runFrames(10);
    scene.shake.shake(0.5f, {0.25f, 0.25f});
    int frames = 0;
    while (scene.shake.isShaking() && frames < 200) {
        scene.runtime.step();
        ++frames;
        EXPECT_LE(std::fabs(scene.shake.offset().x), 0.25f + kTolerance);
        EXPECT_LE(std::fabs(scene.shake.offset().y), 0.25f + kTolerance);
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(scene.cameraPosition(), scene.rest());
}

// With no rig to place the camera again, the shake has to take its offset back itself. No frame is
// stepped between stopping or disabling and the check, so this must happen within the call.
TEST(CameraShakeAlone, StopAndDisablePutTheCameraBack) {
    ShakeScene scene(Rig::None);
    scene.shake.shake(1.f, {1.f, 1.f}, 10, 90.f, -1.f, {0.f, 0.f, 3.f});
    scene.runtime.runFrames(5);
    ASSERT_NE(scene.cameraPosition(), scene.rest());
    scene.shake.stop();
    EXPECT_EQ(scene.cameraPosition(), scene.rest());
    EXPECT_EQ(scene.cameraObject.transform().rotationZ(), 0.f);

    scene.shake.shake(1.f, {1.f, 1.f});
    scene.runtime.runFrames(5);
    scene.shake.setEnabled(false);
    EXPECT_EQ(scene.cameraPosition(), scene.rest());
}

// The slow-motion zoom jumps the camera onto the hero while a shake may be running.
TEST(CameraShakeAlone, CameraPlacedMidShakeBecomesTheRest) {
    ShakeScene scene(Rig::None);
    scene.shake.shake(0.5f, {1.f, 1.f});
    scene.runtime.runFrames(5);
    scene.cameraObject.transform().setPosition({10.f, -2.f, -10.f});
    scene.runtime.runFrames(40);
    EXPECT_FALSE(scene.shake.isShaking());
    EXPECT_EQ(scene.cameraPosition(), (Vec3{10.f, -2.f, -10.f}));
}

// No time passes in such a shake, so it must not count as running even before the first frame.
TEST(CameraShakeAlone, ZeroDurationDoesNothing) {
    ShakeScene scene(Rig::None);
    scene.shake.shake(0.f, {1.f, 1.f});
    EXPECT_FALSE(scene.shake.isShaking());
    scene.runtime.step();
    EXPECT_EQ(scene.cameraPosition(), scene.rest());
}

} // namespace
