/*
 * Moves an arrow along a curve through a start, a control and an end point. SetTrajectory stores
 * the points and the flight time, Init restarts the clock, and each UpdateMove advances the clock,
 * places the arrow and turns it to its last step.
 */
#include "enemies/projectiles/Arrrow.h"

#include "battle/bullets/VlyTimer.h"
#include "engine/core/Log.h"

#include <cmath>

void Arrrow::SetTrajectory(float speed, engine::Vec3 start, engine::Vec3 mid, engine::Vec3 target) {
    posStart = start;
    posMid = mid;
    posTarget = target;
    timeMove = speed > 0.f ? std::abs(posTarget.x - posStart.x) / speed : 0.f;
    // Negated so that a NaN quotient is caught as well; UpdateMove divides by timeMove.
    if (!(timeMove > 0.f) || !std::isfinite(timeMove)) {
        engine::Log::warning("arrow: a flight with no horizontal run or no speed takes one second");
        timeMove = 1.f;
    }
}

void Arrrow::Init(engine::Component* owner) {
    VlyBulletEnemy::Init(owner);
    time = 0.f;
    lastPos = transform().position();
}

void Arrrow::UpdateMove() {
    if (!shooting()) return;
    // Counts flights, not seconds: with timeMove 2, a 0.1 s step adds 0.05.
    time += VlyTimer::instance().deltaTime() / timeMove;
    const engine::Vec3 p = CalculateCubicBezierPoint(time, posStart, posMid, posTarget);
    // Saved before the move, so FaceMoveDirection measures this step alone.
    lastPos = transform().position();
    transform().setPosition(p);
    FaceMoveDirection();
    ReleaseBullet();
}

engine::Vec3 Arrrow::CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) {
    const float u = 1.f - t;
    return p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t);
}

void Arrrow::FaceMoveDirection() {
    const engine::Vec3 d = transform().position() - lastPos;
    // A step that did not move keeps the last facing.
    if (d.x == 0.f && d.y == 0.f) return;
    angle.z = std::atan2(d.y, d.x) * 57.29578f + bonusAngle;
    transform().setLocalEulerAngles(angle);
}
