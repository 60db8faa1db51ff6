/*
 * Times an enemy's attacks and fires its bullet patterns. Init sets the clock for a spawn, and
 * UpdateFrame checks it on each step the enemy is not frozen; when all tests pass it only raises
 * the attack flag and fires nothing itself. The clock is not restarted there either: that takes a
 * call to ResetTimeAttack.
 */
#include "enemies/core/AbsAttackEnemyController.h"

#include "battle/bullets/VlyBaseShot.h"
#include "enemies/core/AbsEnemyController.h"
#include "engine/core/Time.h"

bool DistanceAttackCondision::CanAttack() {
    if (!enemyController || !enemyController->enemyConstant) return false;
    const engine::Vec3 d = enemyController->mTrans().position() - enemyController->HeroPosition();
    const EnemyConstant& c = *enemyController->enemyConstant;
    return c.RangeAttackX() > std::abs(d.x) && std::abs(d.y) < c.RangeAttackY();
}

void AbsAttackEnemyController::Init() {
    const float period = enemyController ? enemyController->enemyParameter->AttackTime() : 0.f;
    timeOutAttack = period;
    const float now = engine::Time::time();
    // Backdates the last attack so that the first one falls due timeDelayStart seconds from now:
    // with a period of 5, a delay of 2 and a clock of 100 this stores 97, due at 102. A delay as
    // long as the period or longer is not used, and the first attack waits one full period.
    timeLastAttack = timeDelayStart < period ? now - period + timeDelayStart : now;
    // A condition installed earlier through InitAttackCondion is kept across spawns; the distance
    // test is built only when there is none.
    if (!attackCondion) attackCondion = GetAttackConditionDefault();
    for (std::size_t i = 0; i < listWave.size(); ++i) {
        if (VlyBaseShot* shot = listWave[i].get()) shot->Init(enemyController, static_cast<int>(i));
    }
}

void AbsAttackEnemyController::InitAttackCondion(std::unique_ptr<IAttackCondition> condition) {
    attackCondion = std::move(condition);
    if (attackCondion && enemyController) attackCondion->Init(*enemyController);
}

std::unique_ptr<IAttackCondition> AbsAttackEnemyController::GetAttackConditionDefault() {
    auto condition = std::make_unique<DistanceAttackCondision>();
    if (enemyController) condition->Init(*enemyController);
    return condition;
}

void AbsAttackEnemyController::UpdateFrame() {
    if (!enemyController) return;
    StateParameterEnemy& flags = *enemyController->stateEnemyParameter;
    // An attack that is due but refused stays due, so it starts on the first step on which the
    // hero is in range. The IsAttack test keeps the flag from being raised again during an attack.
    if (engine::Time::time() - timeLastAttack >= timeOutAttack && !enemyController->HeroDead() && !flags.IgnoreAttack() &&
        !flags.IsAttack() && CanAttack()) {
        flags.SetIsAttack(true);
    }
}

void AbsAttackEnemyController::ResetTimeAttack() { timeLastAttack = engine::Time::time(); }

void AbsAttackEnemyController::Shoot() {
    for (const auto& shot : listWave) {
        if (VlyBaseShot* s = shot.get()) s->Shoot();
    }
}

void AbsAttackEnemyController::Shoot(int index) {
    if (index < 0 || index >= static_cast<int>(listWave.size())) return;
    if (VlyBaseShot* s = listWave[static_cast<std::size_t>(index)].get()) s->Shoot();
}
