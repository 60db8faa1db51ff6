/*
 * Takes hits off a hit-point count, scales the bar to the share left and calls the listeners. Init
 * has to come first, since both counts start at 0.
 */
#include "devtools/scenes/TestHealthController.h"

#include "battle/pickups/PoolObjectManager.h"
#include "engine/core/Object.h"

namespace devtools {

void TestHealthController::Init(int hp) {
    currentHP = initHP = hp;
    if (healthBar) healthBar->transform().setLocalScale({1.f, 1.f, 1.f});
}

void TestHealthController::TakeDamage(int damage, engine::Object* attacker) {
    const engine::Vec3 at = (healthBar ? healthBar->transform().position() : transform().position()) + engine::Vec3{0.f, kNumberHeight, 0.f};
    PoolObjectManager::Instance().GetTakeDamage(damage, false, at);
    if (currentHP > 0) {
        currentHP -= damage;
        if (healthBar && initHP > 0) {
            engine::Vec3 scale = healthBar->transform().localScale();
            // The casts keep the fraction: 3 of 4 points give 0.75, where integer division would
            // give 0.
            scale.x = static_cast<float>(currentHP) / static_cast<float>(initHP);
            healthBar->transform().setLocalScale(scale);
        }
    }
    if (OnTakeDamage) OnTakeDamage(attacker);
    // On a killing hit OnTakeDamage has already run by now.
    if (currentHP <= 0 && OnDie) OnDie();
}

} // namespace devtools
