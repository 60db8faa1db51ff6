/*
 * Turns positions and way numbers into bullet angles and times waits by the bullet clock. The
 * aiming calls share angleOfOffset, which gives angles from 0 down to -360, while Get360Angle
 * works in 0 to 360. Fan angles and MoveTowardsAngle results aren't wrapped, so compare angles
 * through DeltaAngle.
 */
#include "battle/bullets/VlyUtil.h"

#include "battle/bullets/VlyTimer.h"
#include "engine/core/Find.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace {

// A float sum of 0.02 s steps falls a hair short of round figures (five steps are
// 0.09999999 s); a wait ends once it is this close.
constexpr double kClockTolerance = 1e-5;

} // namespace

engine::Routine VlyUtil::WaitForSeconds(float waitTime) {
    // Written as a negation so that a NaN wait ends at once too.
    if (!(waitTime > 0.f)) co_return;
    const double start = VlyTimer::instance().clockTime();
    // The clock moves in physics steps, so with steps of 0.02 s a wait of 0.1 s is over after five
    // of them, at the next frame's check.
    while (VlyTimer::instance().clockTime() - start + kClockTolerance < waitTime) {
        co_await engine::Wait::nextFrame();
    }
}

engine::Transform* VlyUtil::GetTransformFromTagName(std::string_view tagName) {
    if (tagName.empty()) return nullptr;
    engine::Object* found = engine::findWithTag(tagName);
    return found ? &found->transform() : nullptr;
}

float VlyUtil::GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
    // Even ways go below the base and odd ways above it: with base 180 and step 5, ways 0 to 4
    // give 180, 185, 175, 190 and 170.
    if (wayIndex % 2 == 0) return baseAngle - static_cast<float>(wayIndex) * betweenAngle / 2.f;
    return baseAngle + std::ceil(static_cast<float>(wayIndex) / 2.f) * betweenAngle;
}

float VlyUtil::GetNwayAngle(int wayIndex, int wayNum, float centerAngle, float betweenAngle) {
    // An even fan starts half a step below the centre: 4 ways round 180, 10 apart, start at 175
    // and go on to 185, 165 and 195.
    const float base = wayNum % 2 != 0 ? centerAngle : centerAngle - betweenAngle / 2.f;
    return GetShiftedAngle(wayIndex, base, betweenAngle);
}

float VlyUtil::Get360Angle(float angle) {
    // Whole turns at once: stepping by 360 never ends for very large values.
    if (angle < 0.f) {
        // fmod keeps the sign, so -450 becomes -90 and needs one more turn to reach 270.
        angle = std::fmod(angle, 360.f);
        if (angle < 0.f) angle += 360.f;
    } else if (angle > 360.f) {
        const float rest = std::fmod(angle, 360.f);
        // Whole turns above 360 end at 360, not 0: 720 gives 360, while 725 gives 5.
        angle = rest == 0.f ? 360.f : rest;
    }
    return angle;
}

float VlyUtil::GetAngleFromTwoPosition(const engine::Transform* from, const engine::Transform* to, AXIS axisMove) {
    switch (axisMove) {
    case AXIS::X_AND_Y: return GetZangleFromTwoPosition(from, to);
    case AXIS::X_AND_Z: return GetYangleFromTwoPosition(from, to);
    }
    // Reached only by a value outside the enumerators.
    return 0.f;
}

namespace {

// Passing dx first makes atan2 measure clockwise from up, and the minus turns that into the
// counter-clockwise sense. A target to the right gives 90, then -90; one to the left gives -90,
// wrapped to 270, then -270.
float angleOfOffset(float dx, float dUp) { return -VlyUtil::Get360Angle(std::atan2(dx, dUp) * engine::kRad2Deg); }

} // namespace

float VlyUtil::GetZangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to) {
    if (!from || !to) return 0.f;
    const engine::Vec3 a = from->position();
    const engine::Vec3 b = to->position();
    return angleOfOffset(b.x - a.x, b.y - a.y);
}

float VlyUtil::GetYangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to) {
    if (!from || !to) return 0.f;
    const engine::Vec3 a = from->position();
    const engine::Vec3 b = to->position();
    return angleOfOffset(b.x - a.x, b.z - a.z);
}

float VlyUtil::DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 repeats to 20; from 10 to 350 it is 340, which becomes
    // -20. A half turn stays +180.
    float delta = engine::math::repeat(to - from, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

float VlyUtil::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return current + delta;
    // The goal is current + delta, not target, so that the move takes the short way: from 350
    // toward 10 by at most 5 it heads for 370 and returns 355.
    return engine::math::moveTowards(current, current + delta, maxDelta);
}
