#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"

namespace devtools {

// A hit box: whatever test target enters its trigger takes `damage`.
class TestPlayerDamage final : public engine::Component, public engine::ContactListener2D {
public:
    int damage = 1;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace devtools
