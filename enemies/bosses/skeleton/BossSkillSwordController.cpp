/*
 * Drops swords one at a time at the hero's x and the level's ground height. SpawnSword stores the
 * request and starts a routine that places and arms a sword, waits, releases it and at the end
 * calls the action back. hanging_ tracks the sword not yet released, so that Stop can clear it
 * away.
 */
#include "enemies/bosses/skeleton/BossSkillSwordController.h"

#include "battle/world/LevelController.h"
#include "enemies/core/EnemyWait.h"
#include "enemies/bosses/skeleton/BossGiantSword.h"
#include "enemies/bosses/skeleton/BossSkeletonActions.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "foundation/core/helpers/SimplePool.h"

void BossSkillSwordController::start() {
    if (!player) player = engine::findWithTag("Player");
}

void BossSkillSwordController::SpawnSword(Attack4BossSkeletonAction& action, int count, float delay, int swordDamage) {
    // Ends any rain still running, since two routines would share hanging_ and the counts.
    Stop();
    controller = &action;
    numberSword = count;
    delaySword = delay;
    damage = swordDamage;
    if (!player) player = engine::findWithTag("Player");
    startRoutine(IESpawnSword());
}

engine::Routine BossSkillSwordController::IESpawnSword() {
    const float ground = LevelController::Instance().GetPositionGround();
    auto* boss = dynamic_cast<const AbsBossController*>(controller ? controller->enemyController : nullptr);
    for (int i = 0; i < numberSword; ++i) {
        auto* sword = SimplePool::Spawn<BossGiantSword>(giantSwordPrefab, {}, 0.f, true);
        if (sword) {
            // The angle goes first because SetStartPos lifts the sword along its rotated axis.
            sword->transform().setLocalEulerAngles(angle);
            // Read once per sword as it appears, so the hero can step aside during the delay.
            // Without a player the spawner's own x is used.
            const float x = player ? player->transform().position().x : transform().position().x;
            sword->SetStartPos(x, ground, 0.f);
            sword->Arm(damage);
            hanging_ = sword;
        }
        if (boss) co_await EnemyWait(*boss, delaySword);
        if (BossGiantSword* s = hanging_.get()) s->Init();
        hanging_ = {};
    }
    if (Attack4BossSkeletonAction* action = controller.get()) action->AttackComplete();
}

void BossSkillSwordController::Stop() {
    stopAllRoutines();
    // A sword already falling is left alone; its own routine returns it to the pool.
    if (BossGiantSword* s = hanging_.get(); s && s->Hanging()) SimplePool::Despawn(&s->object());
    hanging_ = {};
}
