/*
 * Drives bullets through the BulletScene fixture step by step and compares their position and
 * rotation with values worked out from the shot settings. A bullet is either taken from the pool
 * and given its own Shot call, or taken and fired at once by shoot. After that nothing moves until
 * frames or seconds advances the clock in steps of 0.02 s, and in each step the bullet turns first
 * and then moves along its new facing. The last test does without the fixture, so that nothing but
 * the shot itself can start the bullet clock.
 */
#include "BulletScene.h"

#include "battle/bullets/VlySpreadNwayShot.h"
#include "battle/bullets/VlyTentacleBullet.h"
#include "engine/core/Time.h"

#include <cmath>
#include <string>

namespace {

using bullet_test::BulletScene;

struct MoveCase {
    const char* name;
    float angle;
    engine::Vec2 afterOneSecond;
};

// GoogleTest prints a failing parameter through this overload, which it looks up in the struct's
// own namespace.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class BulletMotion : public BulletScene, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(BulletMotion, SpeedTwoMovesTwoUnitsASecondAlongItsAngle) {
    VlyBullet& b = shoot(2.f, GetParam().angle);
    seconds(1.f);
    const engine::Vec3 p = b.transform().position();
    EXPECT_NEAR(p.x, GetParam().afterOneSecond.x, 1e-3f);
    EXPECT_NEAR(p.y, GetParam().afterOneSecond.y, 1e-3f);
}

// A step goes along (-sin a, cos a), so at 90 a speed of 2 leads to (-2, 0) after one second. The
// angles 270 and -90 are the same facing and must reach the same point.
INSTANTIATE_TEST_SUITE_P(Bullets, BulletMotion,
                         ::testing::Values(MoveCase{"Up", 0.f, {0.f, 2.f}}, MoveCase{"Left", 90.f, {-2.f, 0.f}},
                                           MoveCase{"Down", 180.f, {0.f, -2.f}}, MoveCase{"Right", 270.f, {2.f, 0.f}},
                                           MoveCase{"RightNegative", -90.f, {2.f, 0.f}},
                                           MoveCase{"UpLeft", 45.f, {-std::sqrt(2.f), std::sqrt(2.f)}}),
                         [](const ::testing::TestParamInfo<MoveCase>& tp) { return std::string(tp.param.name); });

// The three heights are read after 0.5, 1 and 1.5 s. On the curled path y is 0.637 * sin(turn): 45
// degrees gives 0.450, 90 gives 0.637 and 135 gives 0.450 again. A pause from 0.5 to 1 s therefore
// repeats 0.450 and reaches 0.637 half a second late, while a window that never opens yields
// 0.450, 0.637, 0.450.
struct PauseCase {
    const char* name;
    float pauseTime;
    float resumeTime;
    float yAfterHalf;
    float yAfterOne;
    float yAfterOneAndHalf;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseWindow : public BulletScene, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseWindow, BulletStandsStillInsideItsWindowOnly) {
    const auto& c = GetParam();
    VlyBullet& b = take();
    b.Shot({.speed = 1.f, .angle = 0.f, .accelTurn = 90.f, .pauseAndResume = true, .pauseTime = c.pauseTime, .resumeTime = c.resumeTime});
    seconds(0.5f);
    // The tolerance of 0.03 is wider than one step of motion, 0.02 at speed 1, so a window that
    // opens or closes a step early or late still passes.
    EXPECT_NEAR(b.transform().position().y, c.yAfterHalf, 0.03f);
    seconds(0.5f);
    EXPECT_NEAR(b.transform().position().y, c.yAfterOne, 0.03f);
    seconds(0.5f);
    EXPECT_NEAR(b.transform().position().y, c.yAfterOneAndHalf, 0.03f);
}

// A steady 90 degrees a second of turn curls the path, so the check is on y only, against
// the distance covered: a quarter circle of radius 1/(pi/2) per second of motion.
INSTANTIATE_TEST_SUITE_P(
    Bullets, PauseWindow,
    ::testing::Values(PauseCase{"HalfToOne", 0.5f, 1.f, 0.450f, 0.450f, 0.637f},
                      PauseCase{"ResumeNotAfterPause", 0.5f, 0.5f, 0.450f, 0.637f, 0.450f},
                      PauseCase{"NegativePause", -1.f, 1.f, 0.450f, 0.637f, 0.450f}),
    [](const ::testing::TestParamInfo<PauseCase>& tp) { return std::string(tp.param.name); });

class Motion : public BulletScene {};

TEST_F(Motion, PausedBulletDoesNotTurn) {
    VlyBullet& b = take();
    b.Shot({.speed = 1.f, .angle = 0.f, .accelTurn = 90.f, .pauseAndResume = true, .pauseTime = 0.5f, .resumeTime = 1.f});
    // Both readings, at 0.6 s and 0.9 s, lie inside the window from 0.5 to 1 s, so rotation and
    // place have to match exactly.
    seconds(0.6f);
    const float turn = b.transform().localRotationZ();
    const engine::Vec3 place = b.transform().position();
    seconds(0.3f);
    EXPECT_FLOAT_EQ(b.transform().localRotationZ(), turn);
    EXPECT_EQ(b.transform().position(), place);
}

TEST_F(Motion, SteadyTurnAddsItsRatePerStep) {
    VlyBullet& b = take();
    b.Shot({.speed = 0.f, .angle = 0.f, .accelTurn = 50.f});
    // Ten steps of 0.02 s at 50 degrees a second add up to 10 degrees.
    frames(10);
    EXPECT_NEAR(b.transform().localRotationZ(), 10.f, 1e-3f);
    EXPECT_NEAR(b.transform().position().y, 0.f, 1e-6f) << "speed 0 turns in place";
}

TEST_F(Motion, SteadyTurnClosesItsCircle) {
    VlyBullet& b = take();
    b.Shot({.speed = 1.f, .angle = 0.f, .accelTurn = 90.f});
    seconds(1.f);
    // Each step turns 1.8 degrees, then moves 0.02 along the new facing.
    double x = 0.0, y = 0.0;
    // The count starts at 1 because the first move already follows a turn of 1.8 degrees. Starting
    // at 0 would model moving before turning and shift y by 0.02, far beyond the tolerance.
    for (int k = 1; k <= 50; ++k) {
        const double r = 1.8 * k * 3.14159265358979 / 180.0;
        x -= 0.02 * std::sin(r);
        y += 0.02 * std::cos(r);
    }
    EXPECT_NEAR(b.transform().position().x, x, 1e-4);
    EXPECT_NEAR(b.transform().position().y, y, 1e-4);
    // A full turn takes 4 s, so 1 s and 39 s together close the circle ten times. The tolerance is
    // wider here because rounding builds up over 2000 steps.
    seconds(39.f);
    EXPECT_NEAR(b.transform().position().x, 0.f, 2e-3f) << "ten full turns";
    EXPECT_NEAR(b.transform().position().y, 0.f, 2e-3f);
}

TEST_F(Motion, FacingSetFromOutsideIsFollowed) {
    VlyBullet& b = shoot(1.f, 0.f);
    frames(5);
    // The bullet reads its facing back from the transform at each step. Five steps up give y 0.1,
    // and five more to the left give x -0.1 with y unchanged.
    b.transform().setLocalRotationZ(90.f);
    frames(5);
    EXPECT_NEAR(b.transform().position().x, -0.1f, 1e-4f);
    EXPECT_NEAR(b.transform().position().y, 0.1f, 1e-4f);
}

TEST_F(Motion, HomingTurnsTheShorterWayAtItsRate) {
    engine::Object& target = engine::Object::create("target");
    target.transform().setPosition({5.f, 0.f, 0.f});  // to the right: -90, i.e. clockwise
    VlyBullet& b = take();
    // Speed 0 keeps the bullet at the origin, so the bearing to the target stays at -90
    // throughout. At 45 degrees a second it is halfway after 50 steps, arrives after 100 and then
    // holds without overshooting. The large accelTurn would show at once if it were added as well.
    b.Shot({.speed = 0.f, .angle = 0.f, .accelTurn = 1000.f, .homing = true, .homingTarget = &target, .homingAngleSpeed = 45.f});
    frames(50);
    EXPECT_NEAR(b.transform().localRotationZ(), -45.f, 1e-2f) << "the turn rate is not applied while homing";
    frames(50);
    EXPECT_NEAR(b.transform().localRotationZ(), -90.f, 1e-2f);
    frames(10);
    EXPECT_NEAR(b.transform().localRotationZ(), -90.f, 1e-2f);
}

TEST_F(Motion, HomingWithoutALiveTargetOrSpeedFliesStraight) {
    engine::Object& target = engine::Object::create("target");
    target.transform().setPosition({5.f, 0.f, 0.f});
    target.setActive(false);
    VlyBullet& inactiveTarget = take();
    inactiveTarget.Shot({.speed = 1.f, .angle = 0.f, .homing = true, .homingTarget = &target, .homingAngleSpeed = 45.f});
    engine::Object& other = engine::Object::create("other");
    other.transform().setPosition({5.f, 0.f, 0.f});
    VlyBullet& noSpeed = take();
    // This shot has a live target but names no homingAngleSpeed, whereas the one above has a speed
    // and an inactive target. Either lack alone must leave the bullet flying straight up.
    noSpeed.Shot({.speed = 1.f, .angle = 0.f, .homing = true, .homingTarget = &other});
    seconds(1.f);
    for (VlyBullet* b : {&inactiveTarget, &noSpeed}) {
        EXPECT_FLOAT_EQ(b->transform().localRotationZ(), 0.f);
        EXPECT_NEAR(b->transform().position().y, 1.f, 1e-3f);
    }
}

TEST_F(Motion, WaveSwingsRoundItsTurningAngle) {
    VlyBullet& b = take();
    b.Shot({.speed = 0.f, .angle = 90.f, .accelTurn = 10.f, .wave = true, .waveSpeed = 5.f, .waveRangeSize = 40.f});
    // The steady turn adds 10 * 0.02 = 0.2 degrees to 90 in the first step, and the sine of a zero
    // counter adds nothing. From the second step on the swing goes half of waveRangeSize, 20
    // degrees, to either side of the turning angle.
    frames(1);
    EXPECT_NEAR(b.transform().localRotationZ(), 90.2f, 1e-3f) << "the first step swings from a counter of 0";
    frames(1);
    // 0.02 s at 300 frames a second is 6 frame units; angle 90.4 + 20 sin(6 * 5 / 100).
    EXPECT_NEAR(b.transform().localRotationZ(), 90.4f + 20.f * std::sin(0.3f), 1e-3f);
}

TEST_F(Motion, WaveOfNoSizeKeepsItsFacingDespiteATurnRate) {
    VlyBullet& b = take();
    b.Shot({.speed = 1.f, .angle = 90.f, .accelTurn = 30.f, .wave = true, .waveSpeed = 5.f});
    seconds(1.f);
    // A turn rate of 30 would have brought the facing to 120 by now. With no waveRangeSize given,
    // the wave leaves the rotation alone and the turn rate does not show either.
    EXPECT_FLOAT_EQ(b.transform().localRotationZ(), 90.f);
    EXPECT_NEAR(b.transform().position().x, -1.f, 1e-3f);
}

TEST_F(Motion, SecondShotOfAFlyingBulletIsIgnored) {
    VlyBullet& b = shoot(1.f, 0.f);
    // Neither the new speed nor the new angle may get through: a bullet in flight has to be
    // released before it can be shot again.
    b.Shot({.speed = 5.f, .angle = 90.f});
    EXPECT_FLOAT_EQ(b.m_speed, 1.f);
    EXPECT_FLOAT_EQ(b.transform().localRotationZ(), 0.f);
}

TEST_F(Motion, TakenButNotShotBulletStays) {
    // Taking a bullet makes it active, but it has no motion until Shot is called.
    VlyBullet& b = take(bullet_test::kBullet, {1.f, 1.f, 0.f});
    frames(10);
    EXPECT_EQ(b.transform().position(), (engine::Vec3{1.f, 1.f, 0.f}));
}

TEST_F(Motion, TimeScaleZeroHoldsEveryBullet) {
    VlyBullet& b = shoot(2.f, 0.f);
    frames(5);
    const engine::Vec3 before = b.transform().position();
    engine::Time::setTimeScale(0.f);
    frames(30);
    EXPECT_EQ(b.transform().position(), before);
    // The scale is put back before the last frames: five steps of 0.02 s at speed 2 then add 0.2
    // to the height held during the pause.
    engine::Time::setTimeScale(1.f);
    frames(5);
    EXPECT_NEAR(b.transform().position().y, before.y + 0.2f, 1e-4f);
}

TEST_F(Motion, TentacleArmsSpinWithTheBullet) {
    engine::Templates::add("Test/Tentacle", [](engine::Object& root) {
        // The arms are the root's first child, which is why the check below reads child(0). Five
        // steps of 0.02 s at 100 degrees a second turn them by 10.
        engine::Object& arms = engine::Object::create("arms", &root);
        root.addComponent<VlyBullet>();
        auto& tentacle = root.addComponent<VlyTentacleBullet>();
        tentacle.m_armRoot = &arms;
        tentacle.m_rotationSpeed = 100.f;
    });
    VlyBullet& b = shoot(1.f, 0.f, "Test/Tentacle");
    frames(5);
    EXPECT_NEAR(b.transform().child(0).localRotationZ(), 10.f, 1e-3f);
    engine::Templates::remove("Test/Tentacle");
}

TEST_F(Motion, ReleasedBulletLosesItsRotationAndStops) {
    VlyBullet& b = shoot(1.f, 120.f);
    // Passing false keeps the bullet in the pool, so it can still be read here. Its rotation has
    // to be cleared, or the next shot to reuse it would start from the old facing.
    VlyObjectPool::instance().ReleaseBullet(&b, false);
    EXPECT_FALSE(b.shooting());
    EXPECT_EQ(b.transform().eulerAngles(), (engine::Vec3{}));
}

} // namespace

namespace {

// A pattern without waits or auto-release never asks for the bullet clock itself; its
// bullets must move all the same.
TEST(BulletClock, ComesWithTheFirstLiveBullet) {
    std::vector<bullet_test::Fired> log;
    engine::Runtime runtime;
    engine::Templates::add(bullet_test::kBullet, [](engine::Object& root) { root.addComponent<VlyBullet>(); });
    auto& shot = engine::Object::create("shot").addComponent<VlySpreadNwayShot>();
    shot.m_bulletPrefab = bullet_test::kBullet;
    shot.m_bulletNum = 1;
    shot.m_wayNum = 1;
    shot.m_centerAngle = 0.f;
    // Shoot has to put its bullet out at once, because the next line takes the front of the active
    // list without stepping a frame.
    shot.Shoot();
    VlyBullet* b = VlyObjectPool::instance().GetActiveBulletsList(bullet_test::kBullet).front();

    for (int i = 0; i < 10; ++i) runtime.stepFrame(engine::Time::kFixedDeltaTime);

    // The test sets no speed, so the expected 0.4 rests on the shot's default and changes with it.
    EXPECT_NEAR(b->transform().position().y, 0.4f, 1e-4f);
    engine::Templates::remove(bullet_test::kBullet);
}

} // namespace
