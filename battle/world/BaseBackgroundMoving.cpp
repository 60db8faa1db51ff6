#include "battle/world/BaseBackgroundMoving.h"

#include "engine/core/Object.h"

#include <cmath>

float BaseBackgroundMoving::Scroll(float offset, float speed, float distance) {
    const float moved = speed * distance + offset;
    const float wrapped = moved - std::floor(moved);
    return wrapped >= 1.f ? 0.f : wrapped;
}

void BaseBackgroundMoving::Move(float distance_x, float distance_y) {
    offset.x = Scroll(offset.x, speed, distance_x);
    transform().translate({distance_x, distance_y, 0.f});
    const auto& tiles = object().children();
    const float first = -0.5f * static_cast<float>(tiles.size() - 1);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        engine::Transform& tile = tiles[i]->transform();
        const engine::Vec3 local = tile.localPosition();
        tile.setLocalPosition({(first + static_cast<float>(i) - offset.x) * tileWidth, local.y, local.z});
    }
}

void ObjectMoveWithBackground::Move(float distance_x, float distance_y) {
    transform().translate(engine::Vec3{distance_x, distance_y, 0.f} * speed);
}
