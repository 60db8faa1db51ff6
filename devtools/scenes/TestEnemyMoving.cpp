/*
 * Picks a target when enabled, waits, then walks toward it along x frame by frame. canMove is the
 * gate between the two: onEnable closes it and the AllowMoving routine opens it after timeOut
 * seconds.
 */
#include "devtools/scenes/TestEnemyMoving.h"

#include "battle/combat/IHeroController.h"
#include "devtools/scenes/TestMoveCharacter.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <cmath>

namespace devtools {

void TestEnemyMoving::onEnable() {
    StopMove();
    player.reset();
    if (auto* walker = engine::findFirstObjectOfType<TestMoveCharacter>(); walker && walker->player) {
        player = walker->player;
    } else if (auto* hero = engine::findFirstObjectOfType<IHeroController>()) {
        player = hero->mTrans().object();
    }
    if (player) {
        const float dx = player->transform().position().x - transform().position().x;
        // At 0.5 or nearer the old facing stays, so a target almost overhead does not turn the
        // enemy.
        if (std::fabs(dx) > kFaceRange && std::fabs(dx) < kSightRange) Face(dx);
    }
    startRoutine(AllowMoving());
}

void TestEnemyMoving::Face(float dx) {
    direction = dx > 0.f ? 1.f : -1.f;
    engine::Vec3 scale = transform().localScale();
    // fabs drops the old sign and keeps the size: scale.x -1.5 with the target to the right
    // becomes 1.5.
    scale.x = direction * std::fabs(scale.x);
    transform().setLocalScale(scale);
}

engine::Routine TestEnemyMoving::AllowMoving() {
    co_await engine::Wait::seconds(timeOut);
    StartMove();
}

void TestEnemyMoving::update() {
    if (!canMove || !player) return;
    const float dx = player->transform().position().x - transform().position().x;
    distance = std::fabs(dx);
    if (distance <= rangeMove || distance >= kSightRange) return;
    Face(dx);
    transform().translate({direction * speed * engine::Time::deltaTime(), 0.f, 0.f});
}

} // namespace devtools
