/*
 * Starts a boss's attack by raising the attack flag and choosing the skill in the same call,
 * because the skill decisions test both together. The wait is restarted when a skill state ends,
 * so a long skill does not use up the next pause.
 */
#include "enemies/bosses/core/BossAttackClocks.h"

#include "enemies/bosses/core/AbsBossController.h"
#include "engine/core/Time.h"

void AbsBossAttackClock::UpdateFrame() {
    auto* boss = dynamic_cast<AbsBossController*>(enemyController);
    if (!boss) return;
    StateParameterEnemy& flags = *boss->stateEnemyParameter;
    if (engine::Time::time() - timeLastAttack >= timeOutAttack && !boss->HeroDead() && !flags.IgnoreAttack() &&
        !flags.IsAttack() && CanAttack()) {
        flags.SetIsAttack(true);
        boss->UpdateSkill();
    }
}
