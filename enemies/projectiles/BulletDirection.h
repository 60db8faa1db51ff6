#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Keeps a bullet's picture upright and turned to its shooter's side: the picture is drawn
// facing left and mirrored for a right-facing shooter; after every frame's updates its world
// rotation goes back to the one it was made with, so it never turns with its bullet.
class BulletDirection final : public engine::Component {
public:
    enum class Direction : int { LEFT = 0, RIGHT = 1, UP = 2, DOWW = 3 };

    Direction direction = Direction::LEFT;
    engine::Vec3 v3_direction{1.f, 1.f, 1.f};
    engine::Vec3 rotation{}; // world Euler angles at creation

    // LEFT and RIGHT set the mirroring; UP and DOWW leave the scale as it was.
    void SetDirection(Direction dir);

    void awake() override;
    void lateUpdate() override;
};
