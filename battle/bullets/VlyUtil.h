#pragma once

#include "engine/core/Routine.h"

#include <string_view>

namespace engine {
class Transform;
}

// Angle and timing helpers of the bullet engine. Angles are degrees, 0 = up (+y), growing
// counter-clockwise: 90 = left, 180 = down, 270 (or -90) = right.
class VlyUtil final {
public:
    // The plane bullets fly in: the game's own (facing = rotation about z, moving along the
    // up vector), or the ground plane (facing = minus the rotation about y, moving forward).
    enum class AXIS : int { X_AND_Y = 0, X_AND_Z = 1 };

    // Waits `waitTime` seconds of the bullet clock, checked once per frame; it holds while
    // the game is paused. A wait of 0 or less ends at once.
    static engine::Routine WaitForSeconds(float waitTime);

    // The transform of an active object with the tag; none for an empty tag or no match.
    static engine::Transform* GetTransformFromTagName(std::string_view tagName);

    // The way-th direction of a fan alternating round baseAngle: 0 at the base, then one step
    // counter-clockwise, one clockwise, two counter-clockwise, two clockwise...
    static float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);

    // The way-th direction of a line of wayNum ways centred on centerAngle: an odd fan has
    // a bullet on the centre, an even one sits half a step either side of it.
    static float GetNwayAngle(int wayIndex, int wayNum, float centerAngle, float betweenAngle);

    // Into 0..360 by whole turns; 360 itself stays.
    static float Get360Angle(float angle);

    // The direction from `from` to `to` as a bullet angle in the axis' plane, between 0 and
    // -360 (up 0, right -90, down -180, left -270); 0 when either is missing.
    static float GetAngleFromTwoPosition(const engine::Transform* from, const engine::Transform* to,
                                         AXIS axisMove = AXIS::X_AND_Y);
    static float GetZangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to);
    // The same in the ground plane, z standing for y.
    static float GetYangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to);

    // Turns `current` toward `target` the shorter way round by at most maxDelta degrees.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The signed shortest turn from `from` to `to`, in -180..180.
    static float DeltaAngle(float from, float to);
};
