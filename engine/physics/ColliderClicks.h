#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Collider2D;

// Pointer presses and releases on colliders, per pointer: onMouseDown on a press over a
// collider, onMouseUpAsButton when the same pointer is released over that same collider.
// Where colliders overlap, the one nearest the camera (smallest z) wins, then the newest.
class ColliderClicks final {
public:
    void route(const std::vector<InputEvent>& events, const std::function<Vec2(Vec2)>& screenToWorld);

private:
    struct Press {
        int pointer;
        Ref<Collider2D> collider;
    };

    static Collider2D* colliderAt(Vec2 world);

    std::vector<Press> presses_;
};

} // namespace engine
