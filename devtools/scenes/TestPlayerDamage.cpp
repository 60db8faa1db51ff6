/*
 * Damages an entering object that has a TestHealthController, naming no attacker; an object
 * without one is ignored.
 */
#include "devtools/scenes/TestPlayerDamage.h"

#include "devtools/scenes/TestHealthController.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace devtools {

void TestPlayerDamage::onTriggerEnter2D(engine::Collider2D& other) {
    if (auto* health = other.object().getComponent<TestHealthController>()) health->TakeDamage(damage, nullptr);
}

} // namespace devtools
