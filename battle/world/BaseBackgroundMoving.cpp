/*
 * Turns a camera step into movement: a layer keeps up with the camera while its texture slides,
 * and a carried object takes a share of the step.
 */
#include "battle/world/BaseBackgroundMoving.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

float BaseBackgroundMoving::Scroll(float offset, float speed, float distance) {
    const float moved = speed * distance + offset;
    // floor handles leftward steps too: offset 0.1, speed 0.5 and distance -0.4 give -0.1, which
    // wraps to 0.9. A tiny negative can round to exactly 1, which becomes 0.
    const float wrapped = moved - std::floor(moved);
    return wrapped >= 1.f ? 0.f : wrapped;
}

void BaseBackgroundMoving::start() {
    if (!mat) mat = getComponent<engine::SpriteRenderer>();
    if (mat) offset = mat->materialOffset;
}

void BaseBackgroundMoving::Move(float distance_x, float distance_y) {
    offset.x = Scroll(offset.x, speed, distance_x);
    // The layer stays on screen; only its texture scrolls.
    transform().translate({distance_x, followCameraY ? distance_y : 0.f, 0.f});
    if (mat) mat->materialOffset = offset;
}

void ObjectMoveWithBackground::Move(float distance_x, float distance_y) {
    transform().translate(engine::Vec3{distance_x, distance_y, 0.f} * speed);
}
