/*
 * Sets up the skeleton boss: loads its skill tables, picks its state controller and registers the
 * actions and states that make up its skills. Each skill's action finds its numbers through the
 * boss pointer that AbsBossSkeletonAction::Init stores. The boss also adds its own rules for
 * damage and for stopping skills on top of the base class.
 */
#include "enemies/bosses/skeleton/BossSkeletonController.h"

#include "enemies/bosses/core/BossTuning.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/bosses/skeleton/BossSkeletonActions.h"
#include "enemies/bosses/skeleton/BossSkillSwordController.h"

void BossSkeletonController::LoadTuning() {
    const BossTuning tuning("BossSkeleton");
    tuning.Ints("levelSkill", levelSkill, 0);
    const std::pair<const char*, SkillAttackBossSkeletonData*> strikes[] = {
        {"skill1", &skill1Data}, {"skill2", &skill2Data}, {"skill6", &skill6Data}};
    // Keys join the skill and field names, as in "skill1.m_numberAttack". Skill 3 is read apart
    // because its record has a speed list and no strike count.
    for (const auto& [name, data] : strikes) {
        tuning.Ints(std::string(name) + ".m_numberAttack", data->m_numberAttack);
        tuning.Float(std::string(name) + ".m_timeDelay", data->m_timeDelay);
    }
    tuning.Floats("skill3.speedAttack", skill3Data.speedAttack);
    for (const auto& [name, data] : {std::pair{"skill4", &skill4Data}, std::pair{"skill5", &skill5Data}}) {
        tuning.Ints(std::string(name) + ".numberSword", data->numberSword);
        tuning.Floats(std::string(name) + ".timeDelay", data->timeDelay);
    }
}

void BossSkeletonController::InitFistOther() {
    UseStateController<BossSkeletonStateController>(*this);
    AbsBossController::InitFistOther();
}

void BossSkeletonController::TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object* instigator, bool isCritical,
                                        float force, bool interruptAttack) {
    // Tests only the skill id, not the phase, so a boss that has already faded back in still
    // ignores hits while the id is 5.
    if (idSkillCurrent == 5) return;
    AbsBossController::TakeDamage(damage, type, instigator, isCritical, force, interruptAttack);
}

void BossSkeletonController::StopSkills() {
    AbsBossController::StopSkills();
    // The rain runs in the spawner's own routine and needs its own stop; DieBossAction relies on
    // this when the boss dies in mid-skill.
    if (BossSkillSwordController* swords = skill4.get()) swords->Stop();
}

void BossSkeletonStateController::InitSkillActions() {
    // Ids 1 to 6 match the BossSkillState numbers listed in AddBossStates, so a new skill needs an
    // entry in both and a higher NUMBER_SKILL.
    attackAction = &AddSkillAction<Attack1BossSkeletonAction>(1);
    AddSkillAction<Attack2BossSkeletonAction>(2);
    AddSkillAction<Attack3BossSkeletonAction>(3);
    AddSkillAction<Attack4BossSkeletonAction>(4);
    AddSkillAction<Attack5BossSkeletonAction>(5);
    AddSkillAction<Attack6BossSkeletonAction>(6);
    // The lunge runs after skill 3's strike in the same state.
    movingAttackAction = &AddSkillAction<MovingAttackBossSkeletonAction>(3);
}

void BossSkeletonStateController::AddBossStates() {
    AddStates<IdleBosssSkeletonState, TakeDamagedBossSkeletonState, Attack1BossSkeletonState, Attack2BossSkeletonState,
              Attack3BossSkeletonState, Attack4BossSkeletonState, Attack5BossSkeletonState, Attack6BossSkeletonState>();
    attackState = attackStates[0];
    attackDecision = attackDecisions[0];
}

void AbsBossSkeletonAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    // Null when the controller is of another kind, which is why the actions test the pointer in
    // StartAction before using it.
    bossSkeletonController = dynamic_cast<BossSkeletonController*>(enemyController);
}
