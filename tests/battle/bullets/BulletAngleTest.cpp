/*
 * Checks the angle and tag helpers of VlyUtil by comparing their results with numbers worked out
 * by hand. Angles are in degrees, with 0 pointing up and counter-clockwise counted as positive.
 * The pure arithmetic tests need no engine, while those that create objects build an
 * engine::Runtime first and keep it for the whole test.
 */
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(VlyUtilAngles, ShiftedAngleAlternatesRoundTheBase) {
    // Odd indices step above the base and even ones below, one step wider after each pair: index 3
    // gives 180 + 2 * 10 = 200 and index 4 gives 180 - 20 = 160.
    const float expected[] = {180.f, 190.f, 170.f, 200.f, 160.f, 210.f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(VlyUtil::GetShiftedAngle(i, 180.f, 10.f), expected[i]) << i;
}

TEST(VlyUtilAngles, Get360AngleTakesWholeTurns) {
    struct Case {
        float in, out;
    };
    // Whole turns do not all end alike: 360 and 720 give 360, while 0 and -360 give 0. A negative
    // angle is lifted by whole turns, so -730 + 1080 = 350.
    for (Case c : {Case{-10.f, 350.f}, Case{360.f, 360.f}, Case{370.f, 10.f}, Case{720.f, 360.f}, Case{-360.f, 0.f},
                   Case{0.f, 0.f}, Case{-730.f, 350.f}}) {
        EXPECT_FLOAT_EQ(VlyUtil::Get360Angle(c.in), c.out) << c.in;
    }
    // Near 3e9 neighbouring floats lie 256 apart, so an exact angle would mean little and only the
    // range is checked.
    const float huge = VlyUtil::Get360Angle(3.0e9f);
    EXPECT_GE(huge, 0.f);
    EXPECT_LE(huge, 360.f);
}

TEST(VlyUtilAngles, DeltaAngleIsTheShorterTurn) {
    EXPECT_FLOAT_EQ(VlyUtil::DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(VlyUtil::DeltaAngle(10.f, 350.f), -20.f);
    EXPECT_FLOAT_EQ(VlyUtil::DeltaAngle(0.f, -90.f), -90.f);
    // The shorter way from 0 to 270 is -90, so a step of 10 goes to -10. In the next check the
    // goal is nearer than the step, and the result stops on it at 5.
    EXPECT_FLOAT_EQ(VlyUtil::MoveTowardsAngle(0.f, 270.f, 10.f), -10.f);
    EXPECT_FLOAT_EQ(VlyUtil::MoveTowardsAngle(0.f, 5.f, 10.f), 5.f);
}

struct DirectionCase {
    const char* name;
    engine::Vec3 target;
    float angle;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// struct for a failing case to show its name.
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class AngleToTarget : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(AngleToTarget, IsMeasuredFromUpCounterClockwiseAsANegativeTurn) {
    engine::Runtime runtime;
    engine::Object& from = engine::Object::create("from");
    from.transform().setPosition({1.f, 1.f, 0.f});
    engine::Object& to = engine::Object::create("to");
    // The target is an offset from a start away from the origin, so a helper that ignored the
    // start position would fail.
    to.transform().setPosition(engine::Vec3{1.f, 1.f, 0.f} + GetParam().target);
    EXPECT_NEAR(VlyUtil::GetAngleFromTwoPosition(&from.transform(), &to.transform()), GetParam().angle, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Bullets, AngleToTarget,
                         ::testing::Values(DirectionCase{"Above", {0.f, 3.f, 0.f}, 0.f},
                                           DirectionCase{"Right", {3.f, 0.f, 0.f}, -90.f},
                                           DirectionCase{"Below", {0.f, -3.f, 0.f}, -180.f},
                                           DirectionCase{"Left", {-3.f, 0.f, 0.f}, -270.f},
                                           DirectionCase{"UpLeft", {-1.f, 1.f, 0.f}, -315.f}),
                         [](const ::testing::TestParamInfo<DirectionCase>& tp) { return std::string(tp.param.name); });

TEST(VlyUtilAngles, MissingEndsGiveZero) {
    engine::Runtime runtime;
    engine::Object& o = engine::Object::create("o");
    EXPECT_FLOAT_EQ(VlyUtil::GetAngleFromTwoPosition(nullptr, &o.transform()), 0.f);
    EXPECT_FLOAT_EQ(VlyUtil::GetAngleFromTwoPosition(&o.transform(), nullptr), 0.f);
}

TEST(VlyUtilAngles, NwayAngleCentresOddAndEvenFans) {
    EXPECT_FLOAT_EQ(VlyUtil::GetNwayAngle(0, 5, 180.f, 10.f), 180.f);
    // An even fan has no middle bullet, so its base moves half a step down: 180 - 5 = 175. Index 3
    // then lies two steps above that, at 195.
    EXPECT_FLOAT_EQ(VlyUtil::GetNwayAngle(0, 4, 180.f, 10.f), 175.f);
    EXPECT_FLOAT_EQ(VlyUtil::GetNwayAngle(3, 4, 180.f, 10.f), 195.f);
}

TEST(VlyUtilTags, FindsActiveTaggedObjectsOnly) {
    engine::Runtime runtime;
    EXPECT_EQ(VlyUtil::GetTransformFromTagName(""), nullptr);
    EXPECT_EQ(VlyUtil::GetTransformFromTagName("Player"), nullptr);
    engine::Object& hero = engine::Object::create("hero");
    hero.setTag("Player");
    EXPECT_EQ(VlyUtil::GetTransformFromTagName("Player"), &hero.transform());
    hero.setActive(false);
    EXPECT_EQ(VlyUtil::GetTransformFromTagName("Player"), nullptr);
}

} // namespace
