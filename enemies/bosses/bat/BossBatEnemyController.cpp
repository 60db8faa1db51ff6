/*
 * Fills the bat's skill tables from its tuning record and plugs its four skills into the shared
 * boss state machine. The machine calls InitSkillActions while it builds its actions and
 * AddBossStates while it builds its states. Each skill action then reaches the tables through the
 * controller pointer that its Init looks up.
 */
#include "enemies/bosses/bat/BossBatEnemyController.h"

#include "enemies/bosses/bat/BossBatActions.h"
#include "enemies/bosses/core/BossTuning.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void BossBatEnemyController::LoadTuning() {
    const BossTuning tuning("BossBat");
    tuning.Ints("levelSkill", levelSkill, 0);
    tuning.Floats("skill1.m_speedAttack", skill1Data.m_speedAttack);
    tuning.Floats("skill1.m_timeSkill", skill1Data.m_timeSkill);
    tuning.Float("skill2.m_betweenDelay", skill2Data.m_betweenDelay);
    tuning.Floats("skill2.m_speedAttack", skill2Data.m_speedAttack, BossTuning::Bound::AboveZero);
    tuning.Ints("skill2.m_numberAttack", skill2Data.m_numberAttack);
    tuning.Float("skill3.m_betweenDelay", skill3Data.m_betweenDelay);
    tuning.Floats("skill3.m_speedBullet", skill3Data.m_speedBullet);
    tuning.Ints("skill3.m_numberBullet", skill3Data.m_numberBullet, 1);
    tuning.Floats("skill4.m_speedBullet", skill4Data.m_speedBullet);
    tuning.Ints("skill4.m_numberBullet", skill4Data.m_numberBullet);
    tuning.Ints("skill4.m_numberWay", skill4Data.m_numberWay);
}

void BossBatEnemyController::InitFistOther() {
    UseStateController<BossBatStateController>(*this);
    AbsBossController::InitFistOther();
}

void BossBatEnemyController::StopSkills() {
    AbsBossController::StopSkills();
    // The base call stops tweens on the boss's root, but the ball has a transform of its own, so
    // its tweens are ended and it is hidden here.
    ShowBulletFake(false);
}

void BossBatEnemyController::ShowBulletFake(bool show) {
    engine::Object* ball = bulletFake.get();
    if (!ball) return;
    // Tweens are killed only on hiding, so none goes on changing a hidden ball; showing leaves a
    // tween that is already set on it alone.
    if (!show) engine::Tweens::killAll(&ball->transform());
    ball->setActive(show);
}

void BossBatStateController::InitSkillActions() {
    // The number is the slot plus one and must match the state order below: skill 3 lands in
    // attackActions[2], which BossSkillState<3> reads as Skill() - 1.
    AddSkillAction<Attack1BossBatAction>(1);
    AddSkillAction<Attack2BossBatAction>(2);
    AddSkillAction<Attack3BossBatAction>(3);
    AddSkillAction<Attack4BossBatAction>(4);
}

void BossBatStateController::AddBossStates() {
    AddStates<IdleBossBatState, TakeDamagedBossBatState, Attack1BossBatState, Attack2BossBatState, Attack3BossBatState,
              Attack4BossBatState>();
}

void AbsBossBatAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    // Null when the enemy is not the bat boss.
    bossBatController = dynamic_cast<BossBatEnemyController*>(enemyController);
}
