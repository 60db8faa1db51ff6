/*
 * Answers whether an enemy may enter each common state, from the flags that states and actions
 * keep, the distance to the hero and the enemy's health. A missing part answers false.
 */
#include "enemies/fsm/EnemyDecisions.h"

#include "enemies/core/AbsEnemyController.h"

bool IdleEnemyDecision::Decide(StateControllerFsm&) {
    if (!statePara || !enemyController) return false;
    const StateParameterEnemy& f = *statePara;
    // A dead hero cancels isMove here; otherwise a chase begun far from him would go on after his
    // death.
    return !(f.isAppear || (f.isMove && !enemyController->HeroDead()) || f.isAttack || f.isDie || f.isTakeDamaged);
}

bool MovingEnemyDecision::Decide(StateControllerFsm&) {
    if (!statePara || !enemyController) return false;
    return !enemyController->HeroDead() && CheckDistanceMove() && !statePara->isAttack;
}

bool MovingEnemyDecision::CheckDistanceMove() {
    const EnemyConstant* constant = enemyController->enemyConstant.get();
    if (!constant) return false;
    const float dx = enemyController->mTrans().position().x - enemyController->HeroPosition().x;
    // With RangeMove 4 and OffsetMove 0.5 a chase starts beyond 4.5 on either side; exactly 4.5
    // does not start one.
    const float range = constant->RangeMove() + constant->OffsetMove();
    return dx > range || dx < -range;
}

bool AttackEnemyDecision::Decide(StateControllerFsm&) {
    if (!statePara) return false;
    const StateParameterEnemy& f = *statePara;
    return f.isAttack && !f.isDie && !f.isAppear && !f.isTakeDamaged;
}

bool TakeDamagedEnemyDecision::Decide(StateControllerFsm&) { return statePara && statePara->isTakeDamaged && !statePara->isDie; }

bool DieEnemyDecision::Decide(StateControllerFsm&) {
    // Reads the health itself, not isDie, so a blow that takes it below zero counts too.
    return enemyController && enemyController->enemyParameter && enemyController->enemyParameter->HpCurrent <= 0;
}
