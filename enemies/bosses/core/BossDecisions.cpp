/*
 * Answers whether a given skill should start, by comparing its number with the boss's current
 * skill while the attack flag is up; at most one number can match.
 */
#include "enemies/bosses/core/BossDecisions.h"

#include "enemies/bosses/core/AbsBossController.h"

void AttackBossDecision::Init(StateControllerFsm& controller) {
    AbsEnemyDecision::Init(controller);
    bossController = dynamic_cast<AbsBossController*>(enemyController);
}

bool AttackBossDecision::DecideSkill(int skill) const {
    if (!statePara || !bossController) return false;
    return statePara->isAttack && bossController->idSkillCurrent == skill && bossController->enemyParameter->HpCurrent > 0;
}
