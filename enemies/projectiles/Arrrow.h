#pragma once

#include "enemies/projectiles/VlyBulletEnemy.h"
#include "engine/core/Math.h"

// The archer's arrow: flies the quadratic Bezier curve posStart -> posMid -> posTarget,
// reaching posTarget after timeMove seconds of bullet clock, and keeps following the same
// parabola past it (the curve parameter is not clamped) until it hits the hero, the ground
// or leaves the arena. Its picture turns with its motion. Set the trajectory before the shot
// fires it (ShotBullet runs Init).
class Arrrow final : public VlyBulletEnemy {
public:
    float time = 0.f;
    engine::Vec3 posStart{};
    engine::Vec3 posMid{};
    engine::Vec3 posTarget{};
    engine::Vec3 lastPos{};
    // The local Euler angles; only z is computed, x and y as the template sets them.
    engine::Vec3 angle{};
    // Degrees added to the flight angle, matching the picture's own orientation.
    float bonusAngle = 0.f;
    float timeMove = 1.f;

    // timeMove = |posTarget.x - posStart.x| / speed. A flight with no horizontal run or no
    // speed would divide by zero: it is logged and takes one second instead.
    void SetTrajectory(float speed, engine::Vec3 start, engine::Vec3 mid, engine::Vec3 target);
    void Init(engine::Component* owner) override;
    void UpdateMove() override;

    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2: quadratic, whatever the name says.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);
    void FaceMoveDirection();
};
