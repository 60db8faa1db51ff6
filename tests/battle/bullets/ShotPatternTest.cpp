/*
 * Checks the bullet shot patterns by firing them in a BulletScene and reading the log of what came
 * out. Each shot component is wrapped in Recorded, which writes its bullets to the fixture's log
 * and counts the fired and finished callbacks. In the table tests a Make function adds and
 * configures one shot, and the test body calls Shoot and compares the log with the expected values
 * in firing order. The Firing tests look at delays, clocks, start positions and callbacks, while
 * the Refusals expect a warning and no bullets. Fields are set before Shoot, because the first
 * bullets already leave inside that call.
 */
#include "BulletScene.h"

#include "battle/bullets/VlyCircleShot.h"
#include "battle/bullets/VlyHoleCircleShot.h"
#include "battle/bullets/VlyHomingShot.h"
#include "battle/bullets/VlyLinearShot.h"
#include "battle/bullets/VlyNwayShot.h"
#include "battle/bullets/VlyOverTakeNwayShot.h"
#include "battle/bullets/VlySinWaveBulletNwayShot.h"
#include "battle/bullets/VlySpiralMultiNwayShot.h"
#include "battle/bullets/VlySpiralMultiShot.h"
#include "battle/bullets/VlySpiralNwayShot.h"
#include "battle/bullets/VlySpiralShot.h"
#include "battle/bullets/VlySpreadNwayShot.h"
#include "battle/bullets/VlyWavingNwayShot.h"

#include "engine/core/Log.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using bullet_test::BulletScene;
using bullet_test::Fired;
using bullet_test::Recorded;

// Differs from the 99 left on the recycled bullets in the pattern test, so a bullet that kept its
// old damage shows up.
constexpr int kDamage = 7;

// Adds the pattern to the host, configured, and returns it.
using Make = std::function<VlyBaseShot&(engine::Object& host, std::vector<Fired>& log)>;

// Wraps a typed configure function in the untyped Make, so that one table can hold shots of
// different classes. The function is captured by value, because the cases outlive the expressions
// that build them.
template <typename P>
Make pattern(std::function<void(P&)> configure) {
    return [configure](engine::Object& host, std::vector<Fired>& log) -> VlyBaseShot& {
        auto& shot = host.addComponent<Recorded<P>>(log);
        // Prefab and damage are set before configure runs, so a case can override them, as
        // PoolGivesNoneEndsTheFiring does by clearing the prefab.
        shot.m_bulletPrefab = bullet_test::kBullet;
        shot.m_Damage = kDamage;
        configure(shot);
        return shot;
    };
}

// Lists from + step * i for i below count and leaves out the values in skip, so the result can be
// shorter than count: every(0, 10, 36, {170, 180, 190}) holds 33 angles.
std::vector<float> every(float from, float step, int count, std::vector<float> skip = {}) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        // Multiplying by the index, not adding step again and again, keeps rounding from building
        // up. The exact comparison with skip relies on this, and on whole degrees being exact in a
        // float.
        const float a = from + step * static_cast<float>(i);
        bool skipped = false;
        for (float s : skip) skipped = skipped || a == s;
        if (!skipped) out.push_back(a);
    }
    return out;
}

// One row of the pattern table. The angles are in degrees in firing order, and their number is
// also the number of bullets expected. When speeds is filled it needs an entry for each angle, as
// the test indexes both with the same counter.
struct PatternCase {
    const char* name;
    Make make;
    std::vector<float> angles;
    std::vector<float> speeds = {};  // empty: not checked
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class Patterns : public BulletScene, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(Patterns, FireTheirBulletsAtTheseAnglesAndSpeedsWithTheShotsDamage) {
    const auto& c = GetParam();
    // Bullets used before by another shooter, still carrying its damage.
    for (int i = 0; i < 40; ++i) {
        VlyBullet& used = take();
        used.damage = 99.f;
        VlyObjectPool::instance().ReleaseBullet(&used);
    }
    VlyBaseShot& shot = c.make(engine::Object::create("shot"), log);

    shot.Shoot();
    // The limit of 500 frames turns a firing that never ends into a failed check below instead of
    // a hanging test.
    for (int i = 0; i < 500 && shot.shooting(); ++i) frames(1);

    EXPECT_FALSE(shot.shooting());
    // Stops the test on a wrong count, since the loop uses positions in the log to index c.angles.
    ASSERT_EQ(log.size(), c.angles.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        // Angles are compared as fired, without bringing them into one turn: -5 and 355 would
        // count as different, and the spiral cases do expect -5.
        EXPECT_NEAR(log[i].angle, c.angles[i], 1e-3f) << "bullet " << i;
        if (!c.speeds.empty()) {
            EXPECT_NEAR(log[i].speed, c.speeds[i], 1e-4f) << "bullet " << i;
        }
        EXPECT_FLOAT_EQ(log[i].damage, static_cast<float>(kDamage)) << "bullet " << i;
        // The end of the firing must not end its bullets; they are still in flight here.
        EXPECT_TRUE(log[i].bullet->shooting());
    }
}

// A case sets just the fields it is about, so the expected lists also pin the defaults of the
// others. NwayFiveWaysTwelveBullets, for example, sets no way count: 12 bullets go out in lines of
// 5, 5 and 2, each starting at 180 and stepping 10 degrees to alternate sides, which gives 180,
// 190, 170, 200, 160. Changing a default in a shot class can therefore break rows here. The case
// name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Bullets, Patterns,
    ::testing::Values(
        PatternCase{"NwayFiveWaysTwelveBullets", pattern<VlyNwayShot>([](VlyNwayShot& s) { s.m_bulletNum = 12; }),
                    {180, 190, 170, 200, 160, 180, 190, 170, 200, 160, 180, 190}},
        PatternCase{"NwayFourWaysLeaveTheCentreEmpty", pattern<VlyNwayShot>([](VlyNwayShot& s) {
                        s.m_bulletNum = 4;
                        // With an even number of ways no bullet flies along the centre at 180. The
                        // inner pair sits half a gap away at 175 and 185, the outer pair a whole
                        // gap further at 165 and 195.
                        s.m_wayNum = 4;
                    }),
                    {175, 185, 165, 195}},
        PatternCase{"NwayWaitAfterEachBullet", pattern<VlyNwayShot>([](VlyNwayShot& s) {
                        s.m_bulletNum = 3;
                        s.m_wayNum = 3;
                        // A delay inside the line must change neither the order nor the angles of
                        // the fan.
                        s.m_nextWaveDelay = 0.05f;
                    }),
                    {180, 190, 170}},
        PatternCase{"CircleFromItsAngle", pattern<VlyCircleShot>([](VlyCircleShot& s) {
                        s.m_bulletNum = 4;
                        // Four bullets share the full turn, so they are 90 degrees apart, counted
                        // from this angle: 45, 135, 225, 315.
                        s.m_angle = 45.f;
                    }),
                    {45, 135, 225, 315}},
        PatternCase{"HoleCircleSkipsBothEdges", pattern<VlyHoleCircleShot>([](VlyHoleCircleShot& s) { s.m_bulletNum = 36; }),
                    every(0, 10, 36, {170, 180, 190})},
        PatternCase{"HoleCircleGapRoundZeroDoesNotWrap", pattern<VlyHoleCircleShot>([](VlyHoleCircleShot& s) {
                        s.m_bulletNum = 36;
                        // The default hole reaches 10 degrees to each side, here from -10 to 10.
                        // Bullets run from 0 to 350, so 0 and 10 fall out, but 350 stays although
                        // it points the same way as -10. That leaves 34 bullets from 20 up.
                        s.m_holeCenterAngle = 0.f;
                    }),
                    every(20, 10, 34)},
        PatternCase{"HoleCircleGapRoundThreeSixtyDoesNotWrap", pattern<VlyHoleCircleShot>([](VlyHoleCircleShot& s) {
                        s.m_bulletNum = 36;
                        // The hole runs from 345 to 365. Only 350 lies inside it; the bullet at 0
                        // is not treated as 360 and is fired, which makes 35 bullets.
                        s.m_holeCenterAngle = 355.f;
                    }),
                    every(0, 10, 36, {350})},
        PatternCase{"HoleCircleCentreBroughtIntoATurn", pattern<VlyHoleCircleShot>([](VlyHoleCircleShot& s) {
                        s.m_bulletNum = 4;
                        // -270 is the same direction as 90, so with a hole of 10 the gap covers 85
                        // to 95 and takes out the bullet at 90.
                        s.m_holeCenterAngle = -270.f;
                        s.m_holeSize = 10.f;
                    }),
                    {0, 180, 270}},
        PatternCase{"LinearKeepsItsAngle", pattern<VlyLinearShot>([](VlyLinearShot& s) {
                        s.m_bulletNum = 3;
                        s.m_angle = 90.f;
                    }),
                    {90, 90, 90}},
        PatternCase{"SpiralTurnsPerBullet", pattern<VlySpiralShot>([](VlySpiralShot& s) { s.m_bulletNum = 4; }),
                    {180, 185, 190, 195}},
        PatternCase{"SpiralMultiRoundsItsArms", pattern<VlySpiralMultiShot>([](VlySpiralMultiShot& s) {
                        s.m_bulletNum = 8;
                        // The default is four arms, 90 degrees apart. After one bullet per arm the
                        // whole set turns by 5, so the second round starts at 5.
                        s.m_startAngle = 0.f;
                    }),
                    {0, 90, 180, 270, 5, 95, 185, 275}},
        PatternCase{"SpiralNwayTurnsPerLine", pattern<VlySpiralNwayShot>([](VlySpiralNwayShot& s) {
                        s.m_bulletNum = 6;
                        s.m_wayNum = 3;
                        s.m_startAngle = 0.f;
                        // The turn is applied once per line of three. The first line fans around 0
                        // as 0, 5, -5 and the second around 10 as 10, 15, 5.
                        s.m_shiftAngle = 10.f;
                    }),
                    {0, 5, -5, 10, 15, 5}},
        PatternCase{"SpiralMultiNwayFansPerArm", pattern<VlySpiralMultiNwayShot>([](VlySpiralMultiNwayShot& s) {
                        s.m_bulletNum = 8;
                        s.m_spiralWayNum = 2;
                        s.m_wayNum = 2;
                        s.m_startAngle = 0.f;
                        // The turn grows by 5 with each fan of two, not with each round of arms.
                        // The arms stand at 0 and 180, so the four fans are centred on 0, 185, 10
                        // and 195, and each puts its bullets 5 degrees to either side: -5 and 5,
                        // then 180 and 190, and so on.
                        s.m_betweenAngle = 10.f;
                    }),
                    {-5, 5, 180, 190, 5, 15, 190, 200}},
        PatternCase{"SpreadSlowsEachLine", pattern<VlySpreadNwayShot>([](VlySpreadNwayShot& s) {
                        s.m_bulletNum = 6;
                        // Three lines of two share the same angles, and each line is 0.5 slower
                        // than the one before: 2, 1.5, 1.
                        s.m_wayNum = 2;
                    }),
                    {175, 185, 175, 185, 175, 185},
                    {2, 2, 1.5f, 1.5f, 1, 1}},
        PatternCase{"SpreadSpeedNeverFallsToZero", pattern<VlySpreadNwayShot>([](VlySpreadNwayShot& s) {
                        s.m_bulletNum = 3;
                        s.m_wayNum = 1;
                        // The second line drops from 2 to 0.5. Another 1.5 less would give -1, so
                        // the third line is expected at 0.5 again.
                        s.m_diffSpeed = 1.5f;
                    }),
                    {180, 180, 180},
                    {2, 0.5f, 0.5f}},
        PatternCase{"OverTakeLinesFasterAndTurned", pattern<VlyOverTakeNwayShot>([](VlyOverTakeNwayShot& s) {
                        s.m_bulletNum = 3;
                        s.m_wayNum = 1;
                        // Each line turns 5 degrees further and is 0.5 faster than the line before
                        // it, so later bullets can catch up with earlier ones.
                        s.m_shiftAngle = 5.f;
                    }),
                    {180, 185, 190},
                    {2, 2.5f, 3}},
        PatternCase{"SinWaveFans", pattern<VlySinWaveBulletNwayShot>([](VlySinWaveBulletNwayShot& s) {
                        s.m_bulletNum = 6;
                        s.m_wayNum = 3;
                    }),
                    {180, 190, 170, 180, 190, 170}},
        PatternCase{"WavingWithoutSwingIsAPlainFan", pattern<VlyWavingNwayShot>([](VlyWavingNwayShot& s) {
                        s.m_bulletNum = 3;
                        s.m_wayNum = 3;
                        s.m_waveCenterAngle = 90.f;
                        // A swing of zero keeps the centre of the line at 90 whatever the clock
                        // says, which makes the angles predictable here.
                        s.m_waveRangeSize = 0.f;
                    }),
                    {90, 95, 85}},
        PatternCase{"HomingWithoutTargetFliesUp", pattern<VlyHomingShot>([](VlyHomingShot& s) { s.m_bulletNum = 2; }),
                    {0, 0}},
        PatternCase{"PoolGivesNoneEndsTheFiring", pattern<VlyNwayShot>([](VlyNwayShot& s) { s.m_bulletPrefab.clear(); }),
                    {}}),
    [](const ::testing::TestParamInfo<PatternCase>& tp) { return std::string(tp.param.name); });

class Firing : public BulletScene {
protected:
    // Creates a fresh object for each shot and returns the wrapped component, so that tests can
    // read its fired and finished counters. Damage stays at its default, as these tests do not
    // check it.
    template <typename P>
    Recorded<P>& add() {
        auto& shot = engine::Object::create("shot").addComponent<Recorded<P>>(log);
        shot.m_bulletPrefab = bullet_test::kBullet;
        return shot;
    }
    // Gives up silently after 500 frames, so callers check the log or the counters afterwards to
    // notice a firing that never ended.
    void runOut(const VlyBaseShot& shot) {
        for (int i = 0; i < 500 && shot.shooting(); ++i) frames(1);
    }
};

TEST_F(Firing, LinesWaitTheirDelayOnTheBulletClock) {
    auto& shot = add<VlyNwayShot>();
    shot.m_bulletNum = 12;
    shot.Shoot();
    EXPECT_EQ(log.size(), 5u);
    // The two waits bracket the default line delay: nothing new after 0.08 s, the second line
    // after 0.12 s. The last two of the 12 bullets follow in runOut.
    seconds(0.08f);
    EXPECT_EQ(log.size(), 5u);
    seconds(0.04f);
    EXPECT_EQ(log.size(), 10u);
    runOut(shot);
    EXPECT_EQ(shot.fired, 3) << "once per line wait, once at the end";
    EXPECT_EQ(shot.finished, 1);
}

TEST_F(Firing, NoLineDelayFiresAllAtOnceAndReportsOnce) {
    auto& shot = add<VlyNwayShot>();
    shot.m_bulletNum = 12;
    // Without a delay there is nothing to wait for, so all three lines leave inside Shoot and just
    // the final fired callback remains.
    shot.m_nextLineDelay = 0.f;
    shot.Shoot();
    EXPECT_EQ(log.size(), 12u);
    EXPECT_EQ(shot.fired, 1);
    EXPECT_EQ(shot.finished, 1);
}

TEST_F(Firing, SecondShootWhileFiringIsIgnored) {
    auto& shot = add<VlyNwayShot>();
    shot.m_bulletNum = 12;
    shot.Shoot();
    shot.Shoot();
    runOut(shot);
    // A second firing that was accepted or queued would push the count above 12.
    EXPECT_EQ(log.size(), 12u);
    EXPECT_EQ(shot.finished, 1);
}

TEST_F(Firing, CircleFiresWheneverAsked) {
    auto& shot = add<VlyCircleShot>();
    shot.m_bulletNum = 4;
    shot.Shoot();
    // The circle is complete when the first Shoot returns, so this call does not meet a running
    // firing and adds four more bullets without any frame in between.
    shot.Shoot();
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(Firing, TimeScaleZeroHoldsAFiringBetweenLines) {
    auto& shot = add<VlyNwayShot>();
    shot.m_bulletNum = 10;
    shot.Shoot();
    engine::Time::setTimeScale(0.f);
    // Frames go on, but scaled time stands still, so the wait for the second line never runs out
    // and the firing stays open.
    frames(200);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_TRUE(shot.shooting());
    // The scale has to go back to 1 before runOut, which would otherwise use up its 500 frames
    // without a bullet.
    engine::Time::setTimeScale(1.f);
    runOut(shot);
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(Firing, DelaysKeepTheirLengthAtAnyFrameRate) {
    auto& shot = add<VlyLinearShot>();
    shot.m_bulletNum = 3;
    shot.m_betweenDelay = 0.1f;
    shot.Shoot();
    // 300 frames a second: the bullet clock still needs its 0.1 s of physics steps.
    for (int i = 0; i < 29; ++i) runtime.stepFrame(1.0 / 300.0);
    // 29 frames make about 0.097 s, just short of the delay of 0.1 s. Three more bring it to about
    // 0.107 s, enough for the second bullet.
    EXPECT_EQ(log.size(), 1u);
    for (int i = 0; i < 3; ++i) runtime.stepFrame(1.0 / 300.0);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Firing, DisablingTheShotStopsItsFiring) {
    auto& shot = add<VlyLinearShot>();
    shot.m_bulletNum = 5;
    shot.Shoot();
    shot.object().setActive(false);
    EXPECT_FALSE(shot.shooting());
    // Making the object active again does not resume the old firing: after 50 frames the log still
    // holds the single bullet sent by Shoot. The next Shoot begins anew with all five, giving six.
    shot.object().setActive(true);
    frames(50);
    EXPECT_EQ(log.size(), 1u);
    shot.Shoot();
    runOut(shot);
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(Firing, BulletsOfAFiringKeepFlyingAfterTheirShotIsGone) {
    auto& shot = add<VlyCircleShot>();
    shot.m_bulletNum = 2;
    shot.m_bulletSpeed = 1.f;
    shot.Shoot();
    // The pointer is taken before the shot is destroyed, because from then on shot may no longer
    // be used. The bullet flies up at speed 1, so one second later it is at y = 1.
    VlyBullet* b = log[0].bullet;
    engine::Object::destroy(&shot.object());
    seconds(1.f);
    EXPECT_NEAR(b->transform().position().y, 1.f, 1e-3f);
}

TEST_F(Firing, BulletsAppearAtTheShootPointOrTheShot) {
    engine::Object& point = engine::Object::create("muzzle");
    point.transform().setPosition({2.f, 1.f, 0.f});
    auto& fromPoint = add<VlyLinearShot>();
    fromPoint.m_bulletNum = 1;
    fromPoint.m_TransShoot = &point;
    fromPoint.transform().setPosition({-1.f, 0.f, 0.f});
    auto& fromShot = add<VlyOverTakeNwayShot>();
    fromShot.m_bulletNum = 1;
    // This shot gets the point as well, yet its bullet is expected at the shot's own position (-1,
    // 0, 0), unlike that of the linear shot.
    fromShot.m_TransShoot = &point;
    fromShot.transform().setPosition({-1.f, 0.f, 0.f});
    auto& noPoint = add<VlySpiralShot>();
    noPoint.m_bulletNum = 1;
    noPoint.transform().setPosition({0.f, 3.f, 0.f});

    fromPoint.Shoot();
    fromShot.Shoot();
    noPoint.Shoot();

    // No frame has passed since the three calls, so the bullets have not moved and their positions
    // can be compared exactly.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].bullet->transform().position(), (engine::Vec3{2.f, 1.f, 0.f}));
    EXPECT_EQ(log[1].bullet->transform().position(), (engine::Vec3{-1.f, 0.f, 0.f}));
    EXPECT_EQ(log[2].bullet->transform().position(), (engine::Vec3{0.f, 3.f, 0.f}));
}

TEST_F(Firing, WavingLinesSweepWithTheBulletClock) {
    auto& shot = add<VlyWavingNwayShot>();
    shot.m_bulletNum = 6;
    // One way per line puts each bullet on the centre of its line, so its angle shows the sweep
    // directly.
    shot.m_wayNum = 1;
    shot.Shoot();
    runOut(shot);
    ASSERT_EQ(log.size(), 6u);
    for (const Fired& f : log) {
        // The frame count recorded with the bullet gives the expected angle, with the sine taken
        // in radians: at count 20 it is 180 + 20 * sin(1), about 196.8.
        EXPECT_NEAR(f.angle, 180.f + 20.f * std::sin(f.frameCount * 5.f / 100.f), 1e-3f);
    }
    // Guards against a clock that stands still, with which the formula above would hold for six
    // equal angles.
    EXPECT_GT(std::fabs(log[5].angle - log[0].angle), 1.f);
}

TEST_F(Firing, WavingFollowsTheShotsRotationWhenAsked) {
    auto& shot = add<VlyWavingNwayShot>();
    shot.m_bulletNum = 1;
    shot.m_waveRangeSize = 0.f;
    // The rotation of 30 is added to the default centre of 180, and with no swing the bullet
    // leaves at 210.
    shot.isRotatitonFollowObj = true;
    shot.transform().setRotationZ(30.f);
    shot.Shoot();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NEAR(log[0].angle, 210.f, 1e-3f);
}

TEST_F(Firing, SinWaveBulletsSwingAndStartWhereTheFiringBegan) {
    auto& shot = add<VlySinWaveBulletNwayShot>();
    shot.m_bulletNum = 8;
    shot.transform().setPosition({1.f, 1.f, 0.f});
    shot.Shoot();
    // Moved while the firing is still running. If later lines read the position anew, their
    // bullets would turn up near x = 4 and go past the limit of 1.1 below.
    shot.transform().setPosition({4.f, 4.f, 0.f});
    runOut(shot);
    ASSERT_EQ(log.size(), 8u);
    EXPECT_TRUE(log[0].wave);
    EXPECT_FLOAT_EQ(log[0].bullet->m_waveRangeSize, 40.f);
    EXPECT_FLOAT_EQ(log[7].bullet->m_waveSpeed, 10.f);
    for (const Fired& f : {log[4], log[7]}) {
        // Later lines still start at the firing's first position (less the distance flown).
        EXPECT_LT(f.bullet->transform().position().x, 1.1f);
    }
}

TEST_F(Firing, FiringCallbacksFollowEachWaitAndTheEnd) {
    auto& shot = add<VlySpiralShot>();
    shot.m_bulletNum = 3;
    shot.Shoot();
    runOut(shot);
    // Two waits between three bullets, plus the end of the firing.
    EXPECT_EQ(shot.fired, 3);
    EXPECT_EQ(shot.finished, 1);
}

// A shot set up so that it must refuse to fire, with the warning it has to log.
struct RefusalCase {
    const char* name;
    Make make;
    const char* warning;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public BulletScene, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, WarnAndFireNothing) {
    // Has to exist before Shoot, so that the warning logged during that call is captured.
    engine::LogCapture capture;
    VlyBaseShot& shot = GetParam().make(engine::Object::create("shot"), log);
    shot.Shoot();
    // Lets time pass, so a bullet that came late would be caught too.
    frames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(shot.shooting());
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, GetParam().warning));
}

// These texts are looked up in the captured log as they stand, so a change of wording in the shot
// classes has to be made here as well.
constexpr const char* kNumSpeed = "Cannot shot because BulletNum or BulletSpeed is not set.";
constexpr const char* kNumSpeedWay = "Cannot shot because BulletNum or BulletSpeed or WayNum is not set.";

// Each case spoils one field and leaves the rest at defaults. Zero and negative values (-1
// bullets, a speed of -2) both count as not set.
INSTANTIATE_TEST_SUITE_P(
    Bullets, Refusals,
    ::testing::Values(
        RefusalCase{"CircleNoBullets", pattern<VlyCircleShot>([](VlyCircleShot& s) { s.m_bulletNum = 0; }), kNumSpeed},
        RefusalCase{"HoleCircleNoSpeed", pattern<VlyHoleCircleShot>([](VlyHoleCircleShot& s) { s.m_bulletSpeed = 0.f; }), kNumSpeed},
        RefusalCase{"HomingNoBullets", pattern<VlyHomingShot>([](VlyHomingShot& s) { s.m_bulletNum = -1; }), kNumSpeed},
        RefusalCase{"LinearNoSpeed", pattern<VlyLinearShot>([](VlyLinearShot& s) { s.m_bulletSpeed = -2.f; }), kNumSpeed},
        RefusalCase{"SpiralNoBullets", pattern<VlySpiralShot>([](VlySpiralShot& s) { s.m_bulletNum = 0; }), kNumSpeed},
        RefusalCase{"NwayNoWays", pattern<VlyNwayShot>([](VlyNwayShot& s) { s.m_wayNum = 0; }), kNumSpeedWay},
        RefusalCase{"OverTakeNoWays", pattern<VlyOverTakeNwayShot>([](VlyOverTakeNwayShot& s) { s.m_wayNum = 0; }), kNumSpeedWay},
        RefusalCase{"SinWaveNoSpeed", pattern<VlySinWaveBulletNwayShot>([](VlySinWaveBulletNwayShot& s) { s.m_bulletSpeed = 0.f; }), kNumSpeedWay},
        RefusalCase{"SpiralNwayNoWays", pattern<VlySpiralNwayShot>([](VlySpiralNwayShot& s) { s.m_wayNum = 0; }), kNumSpeedWay},
        RefusalCase{"SpreadNoWays", pattern<VlySpreadNwayShot>([](VlySpreadNwayShot& s) { s.m_wayNum = 0; }), kNumSpeedWay},
        RefusalCase{"WavingNoBullets", pattern<VlyWavingNwayShot>([](VlyWavingNwayShot& s) { s.m_bulletNum = 0; }), kNumSpeedWay},
        RefusalCase{"SpiralMultiNoArms", pattern<VlySpiralMultiShot>([](VlySpiralMultiShot& s) { s.m_spiralWayNum = 0; }),
                    "Cannot shot because BulletNum or BulletSpeed or SpiralWayNum is not set."},
        RefusalCase{"SpiralMultiNwayNoArms",
                    pattern<VlySpiralMultiNwayShot>([](VlySpiralMultiNwayShot& s) { s.m_spiralWayNum = 0; }),
                    "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set."}),
    [](const ::testing::TestParamInfo<RefusalCase>& tp) { return std::string(tp.param.name); });

} // namespace
