/*
 * Checks bullet movement, turning, homing and angle measurement when the ground plane, x and z,
 * replaces the usual x and y. Headings there become rotation about y with the sign reversed, and
 * most cases follow from that. The last test covers the helpers that change one Euler angle at a
 * time and needs only a runtime, not the bullet fixture.
 */
#include "BulletScene.h"

#include "battle/bullets/VlyTransformExtention.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Transform.h"

#include <string>

namespace {

using bullet_test::BulletScene;
using AXIS = VlyUtil::AXIS;

struct Heading {
    const char* name;
    float angle;
    engine::Vec3 afterOneSecond;
};

void PrintTo(const Heading& c, std::ostream* os) { *os << c.name; }

class GroundPlane : public BulletScene, public ::testing::WithParamInterface<Heading> {};

// In the ground plane angle 0 is +z and 90 is -x, as 0 is +y and 90 is -x in the game's.
TEST_P(GroundPlane, BulletsMoveAlongTheirForwardVector) {
    VlyBullet& b = take();
    b.Shot({.speed = 2.f, .angle = GetParam().angle, .axisMove = AXIS::X_AND_Z});
    // The yaw is already set when Shot returns, before a frame has run. An angle of 90 gives a y
    // rotation of -90, which points the bullet at -x.
    EXPECT_FLOAT_EQ(b.transform().localEulerAngles().y, -GetParam().angle);
    seconds(1.f);
    const engine::Vec3 p = b.transform().position();
    EXPECT_NEAR(p.x, GetParam().afterOneSecond.x, 1e-3f);
    EXPECT_NEAR(p.y, 0.f, 1e-5f);
    EXPECT_NEAR(p.z, GetParam().afterOneSecond.z, 1e-3f);
}

// At speed 2 a bullet covers 2 units in the one second, so Left ends at x = -2.
INSTANTIATE_TEST_SUITE_P(Bullets, GroundPlane,
                         ::testing::Values(Heading{"Forward", 0.f, {0.f, 0.f, 2.f}}, Heading{"Left", 90.f, {-2.f, 0.f, 0.f}},
                                           Heading{"Right", -90.f, {2.f, 0.f, 0.f}}),
                         [](const ::testing::TestParamInfo<Heading>& tp) { return std::string(tp.param.name); });

// Both bullets have speed 0, so they stay at the origin and only their rotation changes. This also
// keeps the bearing to the target constant while the second one homes.
TEST_F(BulletScene, GroundPlaneTurnsAndHomesAboutY) {
    VlyBullet& turning = take();
    turning.Shot({.speed = 0.f, .angle = 0.f, .accelTurn = 90.f, .axisMove = AXIS::X_AND_Z});
    engine::Object& target = engine::Object::create("target");
    target.transform().setPosition({5.f, 0.f, 0.f}); // to the right: -90
    VlyBullet& homing = take();
    homing.Shot({.speed = 0.f, .angle = 0.f, .homing = true, .homingTarget = &target, .homingAngleSpeed = 45.f,
                 .axisMove = AXIS::X_AND_Z});
    seconds(1.f);
    // A turn of 90 degrees a second raises the angle to 90, which is -90 about y; the z rotation
    // must stay untouched.
    EXPECT_NEAR(turning.transform().localEulerAngles().y, -90.f, 1e-2f);
    EXPECT_FLOAT_EQ(turning.transform().localRotationZ(), 0.f);
    // The target needs a yaw of +90, and 45 degrees a second covers half of that in one second.
    EXPECT_NEAR(homing.transform().localEulerAngles().y, 45.f, 1e-2f);
}

struct AngleCase {
    const char* name;
    engine::Vec3 to;
    AXIS axis;
    float angle;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class AngleInItsPlane : public BulletScene, public ::testing::WithParamInterface<AngleCase> {};

// The result is compared as it is returned, without wrapping, so these cases also fix which turn
// the function reports.
TEST_P(AngleInItsPlane, IsMeasuredInTheAxisPlane) {
    engine::Object& from = engine::Object::create("from");
    engine::Object& to = engine::Object::create("to");
    to.transform().setPosition(GetParam().to);
    EXPECT_NEAR(VlyUtil::GetAngleFromTwoPosition(&from.transform(), &to.transform(), GetParam().axis),
                GetParam().angle, 1e-3f);
}

// Each target has a misleading value on the axis its plane leaves out, except GroundLeft. That
// last case expects -270, the same heading as 90 but not the same number.
INSTANTIATE_TEST_SUITE_P(
    Bullets, AngleInItsPlane,
    ::testing::Values(AngleCase{"PlaneAbove", {0.f, 3.f, 9.f}, AXIS::X_AND_Y, 0.f},
                      AngleCase{"PlaneRight", {3.f, 0.f, 9.f}, AXIS::X_AND_Y, -90.f},
                      AngleCase{"GroundAheadIgnoresHeight", {0.f, -9.f, 3.f}, AXIS::X_AND_Z, 0.f},
                      AngleCase{"GroundBehind", {0.f, 9.f, -3.f}, AXIS::X_AND_Z, -180.f},
                      AngleCase{"GroundLeft", {-3.f, 0.f, 0.f}, AXIS::X_AND_Z, -270.f}),
    [](const ::testing::TestParamInfo<AngleCase>& tp) { return std::string(tp.param.name); });

TEST(VlyTransformExtention, OneAxisHelpersKeepTheOtherAngles) {
    // A plain TEST has no fixture, so the runtime is made here before the first object is created.
    engine::Runtime runtime;
    engine::Object& parent = engine::Object::create("parent");
    parent.transform().setLocalEulerAngles({0.f, 10.f, 20.f});
    engine::Object& child = engine::Object::create("child");
    child.transform().setParent(&parent.transform(), false);
    engine::Transform& t = child.transform();
    t.setLocalEulerAngles({5.f, 6.f, 7.f});

    // The world setters subtract the parent's angle on their own axis: 50 - 20 leaves a local z of
    // 30, and 40 - 10 a local y of 30, while x keeps its 5.
    VlyTransformExtention::SetEulerAnglesZ(t, 50.f);
    EXPECT_FLOAT_EQ(t.localEulerAngles().z, 30.f) << "a world angle, under a parent turned by 20";
    VlyTransformExtention::SetEulerAnglesY(t, 40.f);
    EXPECT_FLOAT_EQ(t.localEulerAngles().y, 30.f);
    EXPECT_FLOAT_EQ(t.localEulerAngles().x, 5.f);
    // The local setters ignore the parent. Z goes to 1 and then 1 + 3 = 4, y to 2 and then 2 + 4 =
    // 6.
    VlyTransformExtention::SetLocalEulerAnglesZ(t, 1.f);
    VlyTransformExtention::SetLocalEulerAnglesY(t, 2.f);
    VlyTransformExtention::AddLocalEulerAnglesZ(t, 3.f);
    VlyTransformExtention::AddLocalEulerAnglesY(t, 4.f);
    EXPECT_EQ(t.localEulerAngles(), (engine::Vec3{5.f, 6.f, 4.f}));

    VlyTransformExtention::ResetRotation(t, true);
    EXPECT_EQ(t.localEulerAngles(), (engine::Vec3{}));
    // Without the flag the world rotation is cleared, so the local angles must cancel the parent's
    // 10 and 20.
    VlyTransformExtention::ResetRotation(t);
    EXPECT_EQ(t.eulerAngles(), (engine::Vec3{}));
    EXPECT_EQ(t.localEulerAngles(), (engine::Vec3{0.f, -10.f, -20.f}));
}

} // namespace
