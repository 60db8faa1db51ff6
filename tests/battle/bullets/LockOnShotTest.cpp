/*
 * Checks how the lock-on patterns find a target, turn its position into a firing angle and behave
 * when there is none. Two parameterised suites run the same checks over many patterns, each built
 * by a factory from lockOn. The Aiming tests then cover single behaviours: following a moving
 * target, keeping or replacing a found one, and homing missiles. Angles are 0 for straight up and
 * -90 for right, and the log supplied by the fixture shows what was really fired.
 */
#include "BulletScene.h"

#include "battle/bullets/VlyHoleCircleLockOnShot.h"
#include "battle/bullets/VlyHomingShot.h"
#include "battle/bullets/VlyLinearLockOnShot.h"
#include "battle/bullets/VlyNwayLockOnShot.h"
#include "battle/bullets/VlyOverTakeNwayLockOnShot.h"
#include "battle/bullets/VlyPaintLockOnShot.h"
#include "battle/bullets/VlyRandomLockOnShot.h"
#include "battle/bullets/VlyShotCtrl.h"
#include "battle/bullets/VlySinWaveBulletNwayLockOnShot.h"
#include "battle/bullets/VlySpreadNwayLockOnShot.h"
#include "battle/bullets/VlyWavingNwayLockOnShot.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"

#include <functional>
#include <string>

namespace {

using bullet_test::BulletScene;
using bullet_test::Fired;
using bullet_test::Recorded;

using Make = std::function<VlyBaseShot&(engine::Object& host, std::vector<Fired>& log)>;

// Returns a factory instead of a shot because the parameter lists are built before a runtime or a
// log exists. The configure step runs after the defaults, so it can override them, as HoleCircle
// does with its 4 bullets. An empty function is skipped.
template <typename P>
Make lockOn(std::function<void(P&)> configure = {}) {
    return [configure](engine::Object& host, std::vector<Fired>& log) -> VlyBaseShot& {
        auto& shot = host.addComponent<Recorded<P>>(log);
        shot.m_bulletPrefab = bullet_test::kBullet;
        shot.m_bulletNum = 1;
        if (configure) configure(shot);
        return shot;
    };
}

struct LockOnCase {
    const char* name;
    Make make;
    float firstAngle;  // with the hero straight to the right of the shot
};

void PrintTo(const LockOnCase& c, std::ostream* os) { *os << c.name; }

class LockOn : public BulletScene, public ::testing::WithParamInterface<LockOnCase> {
protected:
    // The tag is what the shots search for. From a shot at the origin this position lies straight
    // to the right, at -90.
    engine::Object& hero() {
        engine::Object& h = engine::Object::create("hero");
        h.setTag("Player");
        h.transform().setPosition({5.f, 0.f, 0.f});
        return h;
    }
};

TEST_P(LockOn, AimsItsPatternAtTheTaggedTarget) {
    hero();
    VlyBaseShot& shot = GetParam().make(engine::Object::create("shot"), log);
    shot.Shoot();
    // Some patterns may need frames before their first bullet, so the shot is run until it ends,
    // with 200 frames as a limit against one that never does.
    for (int i = 0; i < 200 && shot.shooting(); ++i) frames(1);
    ASSERT_FALSE(log.empty());
    // Both sides are brought into one turn first, so -90 and 270 count as the same heading.
    EXPECT_NEAR(VlyUtil::Get360Angle(log[0].angle), VlyUtil::Get360Angle(GetParam().firstAngle), 1e-3f);
}

// No hero is created here, so the search by tag has nothing to find. The shot must give up at once
// and must not start later in the 20 frames.
TEST_P(LockOn, WithoutATargetWarnsAndFiresNothing) {
    engine::LogCapture capture;
    VlyBaseShot& shot = GetParam().make(engine::Object::create("shot"), log);
    shot.Shoot();
    frames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(shot.shooting());
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "Cannot shot because TargetTransform is not set."));
}

// A single way, or a wave or random range of 0, takes away the pattern's own offset, so the first
// bullet goes exactly where the shot aims.
INSTANTIATE_TEST_SUITE_P(
    Bullets, LockOn,
    ::testing::Values(
        LockOnCase{"Linear", lockOn<VlyLinearLockOnShot>(), -90.f},
        LockOnCase{"Nway", lockOn<VlyNwayLockOnShot>(), -90.f},
        LockOnCase{"OverTakeNway", lockOn<VlyOverTakeNwayLockOnShot>([](auto& s) { s.m_wayNum = 1; }), -90.f},
        LockOnCase{"SinWaveNway", lockOn<VlySinWaveBulletNwayLockOnShot>([](auto& s) { s.m_wayNum = 1; }), -90.f},
        LockOnCase{"SpreadNway", lockOn<VlySpreadNwayLockOnShot>([](auto& s) { s.m_wayNum = 1; }), -90.f},
        LockOnCase{"WavingNway", lockOn<VlyWavingNwayLockOnShot>([](auto& s) { s.m_waveRangeSize = 0.f; }), -90.f},
        LockOnCase{"Random", lockOn<VlyRandomLockOnShot>([](auto& s) { s.m_randomRangeSize = 0.f; }), -90.f},
        // The gap faces the target: the first bullet left is the one at 0.
        LockOnCase{"HoleCircle", lockOn<VlyHoleCircleLockOnShot>([](auto& s) { s.m_bulletNum = 4; }), 0.f}),
    [](const ::testing::TestParamInfo<LockOnCase>& tp) { return std::string(tp.param.name); });

// Splits the patterns by the plane they aim in when a sequencer set to the ground plane sits above
// them.
struct PlaneCase {
    const char* name;
    Make make;
    bool followsSequencer;
};

void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class LockOnUnderASequencer : public BulletScene, public ::testing::WithParamInterface<PlaneCase> {};

// The hero stands above the shot and behind it: straight up in the game's plane, straight
// back in the ground plane.
TEST_P(LockOnUnderASequencer, AimsInTheSequencersPlaneOrAlwaysInTheGames) {
    // Seen in x and y the hero is 5 up, angle 0; seen in x and z it is 5 back, angle 180. One
    // position therefore tells the two planes apart.
    engine::Object& h = engine::Object::create("hero");
    h.setTag("Player");
    h.transform().setPosition({0.f, 5.f, -5.f});
    engine::Object& root = engine::Object::create("ctrl");
    VlyShotCtrl& ctrl = root.addComponent<VlyShotCtrl>();
    // The sequencer must not start anything itself; it is here only to supply its plane, and the
    // test calls Shoot directly.
    ctrl.m_startOnAwake = false;
    ctrl.m_axisMove = VlyUtil::AXIS::X_AND_Z;
    engine::Object& host = engine::Object::create("shot");
    // Being below the sequencer in the hierarchy is the only link between the two, as the shot is
    // not put in its list.
    host.transform().setParent(&root.transform());
    VlyBaseShot& shot = GetParam().make(host, log);
    shot.Shoot();
    // No frame has been run, so the first bullet has to leave within Shoot.
    ASSERT_FALSE(log.empty());
    EXPECT_NEAR(VlyUtil::Get360Angle(log[0].angle), GetParam().followsSequencer ? 180.f : 0.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Bullets, LockOnUnderASequencer,
    ::testing::Values(
        PlaneCase{"Linear", lockOn<VlyLinearLockOnShot>(), false},
        PlaneCase{"Nway", lockOn<VlyNwayLockOnShot>(), false},
        PlaneCase{"SpreadNway", lockOn<VlySpreadNwayLockOnShot>([](auto& s) { s.m_wayNum = 1; }), false},
        PlaneCase{"WavingNway", lockOn<VlyWavingNwayLockOnShot>([](auto& s) { s.m_waveRangeSize = 0.f; }), false},
        PlaneCase{"OverTakeNway", lockOn<VlyOverTakeNwayLockOnShot>([](auto& s) { s.m_wayNum = 1; }), true},
        PlaneCase{"SinWaveNway", lockOn<VlySinWaveBulletNwayLockOnShot>([](auto& s) { s.m_wayNum = 1; }), true},
        PlaneCase{"Random", lockOn<VlyRandomLockOnShot>([](auto& s) { s.m_randomRangeSize = 0.f; }), true}),
    [](const ::testing::TestParamInfo<PlaneCase>& tp) { return std::string(tp.param.name); });

// Borrows hero() for tests without parameters. GetParam must not be called in them, because only
// TEST_P supplies a value.
class Aiming : public LockOn {};

TEST_F(Aiming, LaterBulletsFollowAMovingTargetOnlyWhenAiming) {
    for (bool aiming : {true, false}) {
        log.clear();
        engine::Object& h = hero();
        auto& shot = engine::Object::create("shot").addComponent<Recorded<VlyLinearLockOnShot>>(log);
        shot.m_bulletPrefab = bullet_test::kBullet;
        shot.m_bulletNum = 2;
        shot.m_aiming = aiming;
        shot.Shoot();
        // The first bullet has already left at -90. The hero now stands straight below, so an
        // aiming shot sends the second at -180 while the other repeats -90.
        h.transform().setPosition({0.f, -5.f, 0.f});
        for (int i = 0; i < 100 && shot.shooting(); ++i) frames(1);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NEAR(log[0].angle, -90.f, 1e-3f);
        EXPECT_NEAR(log[1].angle, aiming ? -180.f : -90.f, 1e-3f) << "aiming " << aiming;
        // Hero and shot are removed and a frame is run before the next round, so its search by tag
        // cannot pick up the old hero.
        engine::Object::destroy(&h);
        engine::Object::destroy(&shot.object());
        frames(1);
    }
}

TEST_F(Aiming, AFoundTargetIsKeptUntilItIsGone) {
    engine::Object& first = hero();
    auto& shot = engine::Object::create("shot").addComponent<Recorded<VlyNwayLockOnShot>>(log);
    shot.m_bulletPrefab = bullet_test::kBullet;
    shot.m_bulletNum = 1;
    shot.Shoot();
    engine::Object& second = engine::Object::create("second");
    second.setTag("Player");
    second.transform().setPosition({0.f, 5.f, 0.f});
    // Two objects now carry the tag, but the target found by the first Shoot is still there and is
    // kept.
    shot.Shoot();
    EXPECT_EQ(shot.m_targetTransform.get(), &first);
    engine::Object::destroy(&first);
    frames(1);
    // With the first hero gone the shot searches again and finds the second, straight above it,
    // hence angle 0 for the third bullet.
    shot.Shoot();
    EXPECT_EQ(shot.m_targetTransform.get(), &second);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NEAR(log[2].angle, 0.f, 1e-3f);
}

TEST_F(Aiming, TargetSetByTheOwnerNeedsNoTag) {
    engine::Object& mark = engine::Object::create("mark");
    mark.transform().setPosition({-5.f, 0.f, 0.f});
    auto& shot = engine::Object::create("shot").addComponent<Recorded<VlySpreadNwayLockOnShot>>(log);
    shot.m_bulletPrefab = bullet_test::kBullet;
    shot.m_bulletNum = 1;
    shot.m_wayNum = 1;
    // With the search by tag off, the target given by hand is used. It lies to the left, which
    // comes out as -270 and not 90.
    shot.m_setTargetFromTag = false;
    shot.m_targetTransform = &mark;
    shot.Shoot();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NEAR(log[0].angle, -270.f, 1e-3f);
}

TEST_F(Aiming, HomingMissilesStartTowardAndChaseTheTarget) {
    engine::Object& h = hero();
    auto& shot = engine::Object::create("shot").addComponent<Recorded<VlyHomingShot>>(log);
    shot.m_bulletPrefab = bullet_test::kBullet;
    shot.m_bulletNum = 2;
    shot.Shoot();
    for (int i = 0; i < 100 && shot.shooting(); ++i) frames(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].homing);
    EXPECT_NEAR(log[0].angle, -90.f, 1e-3f);
    EXPECT_EQ(log[0].bullet->m_homingTarget.get(), &h);
    // The test never sets this speed, so 20 is the pattern's default being passed on to the
    // bullet.
    EXPECT_FLOAT_EQ(log[0].bullet->m_homingAngleSpeed, 20.f);
}

// Unlike the other lock-on shots, this one still fires without a target. The turn of 90 degrees a
// second would swing the bullet a quarter round within the second, yet it must climb 2 units with
// no rotation at all.
TEST_F(Aiming, HomingMissilesWithoutATargetFlyStraightUpDespiteTheShotsTurn) {
    auto& shot = engine::Object::create("shot").addComponent<Recorded<VlyHomingShot>>(log);
    shot.m_bulletPrefab = bullet_test::kBullet;
    shot.m_bulletNum = 1;
    shot.m_accelerationTurn = 90.f;
    shot.Shoot();
    ASSERT_EQ(log.size(), 1u);
    seconds(1.f);
    const engine::Transform& t = log[0].bullet->transform();
    EXPECT_FLOAT_EQ(t.localRotationZ(), 0.f);
    EXPECT_NEAR(t.position().x, 0.f, 1e-4f);
    EXPECT_NEAR(t.position().y, 2.f, 1e-3f);
}

} // namespace
