/*
 * Moves the player object along x by the input axis and fires an attack trigger on request.
 */
#include "devtools/scenes/TestMoveCharacter.h"

#include "battle/world/LevelController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace devtools {

void TestMoveCharacter::update() {
    if (!player) return;
    engine::Transform& body = player->transform();
    horizontal = engine::Input::getAxis("Horizontal");
    engine::Vec3 at = body.position();
    at.x += horizontal * speed * engine::Time::deltaTime();
    // Two strict tests, so an axis of 0 leaves the last facing.
    if (horizontal > 0.f) body.setLocalScale({1.f, 1.f, 1.f});
    if (horizontal < 0.f) body.setLocalScale({-1.f, 1.f, 1.f});
    const LevelController& level = LevelController::Instance();
    const engine::Vec3 own = transform().position();
    // Clamped after the step, so a long frame cannot cross a border: with borderR 10, 9.9 plus 0.3
    // gives 10.
    body.setPosition({std::clamp(at.x, level.borderL, level.borderR), own.y, own.z});
}

void TestMoveCharacter::Attack() {
    if (animator) animator->setTrigger(engine::Random::chance(0.5f) ? "Attack1" : "Attack2");
}

} // namespace devtools
