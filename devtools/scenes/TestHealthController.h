#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Object;
}

namespace devtools {

// A test target's hit points with a bar that shrinks along x and a damage number per hit.
class TestHealthController final : public engine::Component {
public:
    static constexpr float kNumberHeight = 0.5f;

    int currentHP = 0;
    int initHP = 0;
    engine::Ref<engine::Object> healthBar; // scaled along x
    std::function<void(engine::Object* attacker)> OnTakeDamage;
    std::function<void()> OnDie;

    void Init(int hp);
    void TakeDamage(int damage, engine::Object* attacker);
};

} // namespace devtools
