#pragma once

#include "battle/bullets/VlyUtil.h"

namespace engine {
class Object;
}

// Everything a bullet is started with. Angles are degrees (0 = up, counter-clockwise), times
// seconds of the bullet's own clock, speeds world units per second. The defaults fly a still
// bullet straight up in the game's plane.
struct VlyBulletShotDef {
    float speed = 0.f;
    float angle = 0.f;
    // Steady turn, degrees per second; not applied while homing.
    float accelTurn = 0.f;
    // Turns toward homingTarget by at most homingAngleSpeed degrees per second; a homing
    // bullet without a live target, or with a rate of 0, flies straight.
    bool homing = false;
    engine::Object* homingTarget = nullptr;
    float homingAngleSpeed = 0.f;
    // Swings round its angle, waveRangeSize degrees wide in all; waveSpeed paces the swing
    // (the sine of bullet frames x waveSpeed / 100).
    bool wave = false;
    float waveSpeed = 0.f;
    float waveRangeSize = 0.f;
    // Stands still (neither turning nor moving) from pauseTime until resumeTime.
    bool pauseAndResume = false;
    float pauseTime = 0.f;
    float resumeTime = 0.f;
    VlyUtil::AXIS axisMove = VlyUtil::AXIS::X_AND_Y;
};
