#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// One scrolling layer of a background, held on screen like the background's canvas: its
// texture offset follows the camera's horizontal movement at `speed` texture widths per world
// unit, wrapped into [0, 1). The texture is a row of side-by-side tiles (the layer's children),
// each `tileWidth` wide, shifted left by offset x tile widths.
class BaseBackgroundMoving final : public engine::Component {
public:
    float speed = 0.f;
    float tileWidth = 1.f;
    engine::Vec2 offset{};

    void Move(float distance_x, float distance_y);

    // speed x distance + offset, wrapped into [0, 1).
    static float Scroll(float offset, float speed, float distance);
};

// An object carried by the camera: 0 stays in the world, 1 moves with the camera.
class ObjectMoveWithBackground final : public engine::Component {
public:
    float speed = 0.f;

    void Move(float distance_x, float distance_y);
};
