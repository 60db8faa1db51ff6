#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class Object;
}

// The small health component the enemies' and the hero's health parts derive from.
class BaseHealth : public engine::Component {
public:
    using UpdateCallback = std::function<void(engine::Object*)>;
    using DieCallback = std::function<void()>;

    float currentHealth = 0.f;
    float initHealth = 0.f;
    UpdateCallback OnUpdateHealth;
    DieCallback OnDie;

    // Keeps both callbacks (either may be empty) and sets current and initial health to hp.
    virtual void InitHealth(int hp, UpdateCallback onUpdate, DieCallback onDie);
    // Calls the update callback with objHealth, then current = clamp(current + bonusHP, 0, initial);
    // the death callback runs on every call that leaves health at 0 or below, so callers that
    // must count a death once guard it themselves.
    virtual void ChangeHealth(float bonusHP, engine::Object* objHealth);
};
