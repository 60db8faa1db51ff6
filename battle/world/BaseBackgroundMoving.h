#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

// One scrolling layer of a background, held on screen like the background's canvas: the
// texture offset of its renderer follows the camera's horizontal movement at `speed` texture
// widths per world unit, wrapped into [0, 1).
class BaseBackgroundMoving final : public engine::Component {
public:
    float speed = 0.f;
    // Rows of the sky stay on screen as the camera rises; the ground's rows keep their height
    // in the world, where the hero, the enemies and the ground's collider stand.
    bool followCameraY = true;
    engine::Vec2 offset{};
    engine::SpriteRenderer* mat = nullptr;

    void Move(float distance_x, float distance_y);

    // speed x distance + offset, wrapped into [0, 1).
    static float Scroll(float offset, float speed, float distance);

    void start() override;
};

// An object carried by the camera: 0 stays in the world, 1 moves with the camera.
class ObjectMoveWithBackground final : public engine::Component {
public:
    float speed = 0.f;

    void Move(float distance_x, float distance_y);
};
