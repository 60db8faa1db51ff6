/*
 * Holds health between 0 and its initial value and reports changes and death through two
 * callbacks.
 */
#include "battle/combat/BaseHealth.h"

#include <algorithm>
#include <utility>

void BaseHealth::InitHealth(int hp, UpdateCallback onUpdate, DieCallback onDie) {
    OnUpdateHealth = std::move(onUpdate);
    OnDie = std::move(onDie);
    currentHealth = static_cast<float>(hp);
    initHealth = static_cast<float>(hp);
}

void BaseHealth::ChangeHealth(float bonusHP, engine::Object* objHealth) {
    if (OnUpdateHealth) OnUpdateHealth(objHealth);
    // From 30 of 100, -50 gives 0 and +90 gives 100.
    currentHealth = std::clamp(currentHealth + bonusHP, 0.f, std::max(initHealth, 0.f));
    if (currentHealth <= 0.f && OnDie) OnDie();
}
