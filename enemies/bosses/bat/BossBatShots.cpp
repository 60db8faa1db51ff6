/*
 * Prepares the bat's two hero-aimed shots. Init ties a shot to its boss, damage factor and target,
 * and each Shoot reloads the skill values before the base class fires, so they follow the level of
 * the attack in progress.
 */
#include "enemies/bosses/bat/BossBatShots.h"

#include "enemies/bosses/bat/BossBatEnemyController.h"
#include "enemies/bosses/core/BossSkillTable.h"
#include "enemies/projectiles/EnemyShot.h"

BossBatEnemyController* InitBossShot(VlyBaseShot& shot, VlyLockOnTarget& aim, engine::Component* owner, float factor) {
    auto* bat = dynamic_cast<BossBatEnemyController*>(InitEnemyShot(shot, owner, factor));
    // An owner that is no bat leaves the target as it was, and the null returned makes InitData
    // keep the shot's present values.
    if (bat) aim.m_targetTransform = EnemyShotHero(bat);
    return bat;
}

void VlyLinearLockBossShoot::Init(engine::Component* owner, int shotIndex) {
    VlyLinearLockOnShot::Init(owner, shotIndex);
    enemyController = InitBossShot(*this, *this, owner, BossBatEnemyController::FACTOR_DAMAGE_BULLET_SKILL_3);
    // Fixed at one: skill 3's m_numberBullet counts charged shots per use, not bullets per Shoot.
    m_bulletNum = 1;
}

void VlyLinearLockBossShoot::InitData() {
    if (!enemyController) return;
    m_bulletSpeed = SkillAt(enemyController->skill3Data.m_speedBullet, enemyController->GetLevelSkill());
    m_betweenDelay = enemyController->skill3Data.m_betweenDelay;
}

void VlyLinearLockBossShoot::Shoot() {
    InitData();
    VlyLinearLockOnShot::Shoot();
}

void VlyNWayLockBossShoot::Init(engine::Component* owner, int shotIndex) {
    VlyNwayLockOnShot::Init(owner, shotIndex);
    enemyController = InitBossShot(*this, *this, owner, BossBatEnemyController::FACTOR_DAMAGE_BULLET_SKILL_4);
}

void VlyNWayLockBossShoot::InitData() {
    if (!enemyController) return;
    const Skill4BossBatData& data = enemyController->skill4Data;
    const int level = enemyController->GetLevelSkill();
    // Each table clamps the level by itself, so their lengths may differ: at level 2, a one-entry
    // m_numberWay of {5} still gives 5 ways.
    m_bulletNum = SkillAt(data.m_numberBullet, level);
    m_bulletSpeed = SkillAt(data.m_speedBullet, level);
    m_wayNum = SkillAt(data.m_numberWay, level);
}

void VlyNWayLockBossShoot::Shoot() {
    InitData();
    VlyNwayLockOnShot::Shoot();
}
