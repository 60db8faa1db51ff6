#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Object;
} // namespace engine

namespace devtools {

// Walks `player` by the "Horizontal" axis, faces it the way it walks and keeps it inside the
// level's borders, on this object's height.
class TestMoveCharacter final : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Animator> animator;
    float speed = 5.f;
    float horizontal = 0.f;

    void update() override;
    // "Attack1" or "Attack2" at random.
    void Attack();
};

} // namespace devtools
