/*
 * Mirrors a bullet's picture through its scale, and in lateUpdate puts back the world rotation
 * saved in awake, undoing the frame's turns.
 */
#include "enemies/projectiles/BulletDirection.h"

#include "engine/core/Transform.h"

void BulletDirection::awake() { rotation = transform().eulerAngles(); }

void BulletDirection::SetDirection(Direction dir) {
    direction = dir;
    if (dir == Direction::LEFT) v3_direction = {1.f, 1.f, 1.f};
    if (dir == Direction::RIGHT) v3_direction = {-1.f, 1.f, 1.f};
    transform().setLocalScale(v3_direction);
}

void BulletDirection::lateUpdate() { transform().setEulerAngles(rotation); }
