/*
 * Sets up the boss and runs its two ranged weapons, the bullet volley and the eye laser. Set-up
 * installs the state controller, which registers one action per skill plus a shared hit box
 * action, and then hands the laser its owner. An action looks up its boss in Init and refreshes
 * its values through InitParameter when it starts. The volley keeps its own pointer to the same
 * boss and reads the bullet speed from it at the start of a volley. StopSkills also ends the
 * laser, so a skill cut short leaves no ray behind.
 */
#include "enemies/bosses/anubis/BossAnubisController.h"

#include "battle/bullets/VlyBullet.h"
#include "enemies/bosses/anubis/BossAnubisActions.h"
#include "enemies/bosses/core/BossSkillTable.h"
#include "enemies/bosses/core/BossTuning.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "enemies/projectiles/BulletDirection.h"
#include "enemies/projectiles/EnemyShot.h"
#include "enemies/projectiles/Lazer.h"
#include "engine/core/Object.h"

void BossAnubisController::LoadTuning() {
    const BossTuning tuning("BossAnubis");
    tuning.Ints("levelSkill", levelSkill, 0);
    tuning.Ints("skill1Data", skill1Data);
    tuning.Floats("skill2Data", skill2Data);
    tuning.Floats("skill3Data", skill3Data, BossTuning::Bound::AboveZero);
    tuning.Ints("skill4Data", skill4Data);
    tuning.Ints("skill5Data", skill5Data);
}

void BossAnubisController::InitFistOther() {
    UseStateController<BossAnubisStateController>(*this);
    AbsBossController::InitFistOther();
    if (Lazer* ray = lazer.get()) ray->InitFirst(*this);
}

void BossAnubisController::StopSkills() {
    AbsBossController::StopSkills();
    StopLaser();
}

// Damage is the boss's own damage times the laser factor, cut down to a whole number. With a
// factor of 1 the ray deals the boss's full damage.
void BossAnubisController::StartLaser() {
    if (Lazer* ray = lazer.get()) {
        ray->Init(static_cast<int>(static_cast<float>(enemyParameter->Damage()) * FACTOR_DAMAGE_LAZER), FIRE_RATE_LAZER);
    }
}

// Can be called when no sweep is running: it just hides the ray and its ground burn again.
void BossAnubisController::StopLaser() {
    Lazer* ray = lazer.get();
    if (!ray) return;
    // A hidden laser is disarmed: its line and burn go with it.
    ray->object().setActive(false);
    if (engine::Object* burn = ray->effectGround.get()) burn->setActive(false);
}

void BossAnubisStateController::InitSkillActions() {
    AddSkillAction<Attack1BossAnubisAction>(1);
    AddSkillAction<Attack2BossAnubisAction>(2);
    AddSkillAction<Attack3BossAnubisAction>(3);
    // Must exist before the loop below, which adds this one pointer to three skill lists.
    attack1EventAction = &AddPart<Attack1EventBossAnubisAction>();
    AddSkillAction<Attack4BossAnubisAction>(4);
    AddSkillAction<Attack5BossAnubisAction>(5);
    // Skills 1, 3 and 5 strike with the one hit box the event action opens and closes.
    for (int skill : {1, 3, 5}) attackActions[static_cast<std::size_t>(skill - 1)].push_back(attack1EventAction);
}

void BossAnubisStateController::AddBossStates() {
    AddStates<IdleBossAnubisState, TakeDamagedBossAnubisState, Attack1BossAnubisState, Attack2BossAnubisState,
              Attack3BossAnubisState, Attack4BossAnubisState, Attack5BossAnubisState>();
}

void AbsBossAnubisAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    // Stays null when the owner is another kind of enemy. StartAction then skips InitParameter.
    bossAnubisController = dynamic_cast<BossAnubisController*>(enemyController);
}

void AbsBossAnubisAction::StartAction(StateControllerFsm&) {
    if (bossAnubisController) InitParameter();
}

void VlyLinearBossAnubisShoot::Init(engine::Component* owner, int shotIndex) {
    VlyLinearShot::Init(owner, shotIndex);
    InitEnemyShot(*this, owner, BossAnubisController::FACTOR_DAMAGE_BULLET);
    enemyController = dynamic_cast<BossAnubisController*>(owner);
}

void VlyLinearBossAnubisShoot::InitData() {
    if (enemyController) m_bulletSpeed = SkillAt(enemyController->skill2Data, enemyController->GetLevelSkill());
}

// A call during a running volley is ignored, so volleys don't overlap and the angle can't change
// halfway.
void VlyLinearBossAnubisShoot::Shoot() {
    if (m_shooting || !enemyController) return;
    InitData();
    m_angle = enemyController->GetDirectionCurrent() > 0 ? 270.f : 90.f;
    startRoutine(ShotCoroutine());
}

engine::Routine VlyLinearBossAnubisShoot::ShotCoroutine() {
    return Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed",
                VlyLineFiring::lines(m_bulletNum, 1, m_betweenDelay), [this](VlyBullet& bullet, const VlyLineStep&) {
                    // The angle holds for the volley; the picture follows the boss's facing now.
                    if (auto* look = bullet.object().getComponentInChildren<BulletDirection>(true)) {
                        // Without a boss the picture falls back to the left.
                        look->SetDirection(enemyController && enemyController->GetDirectionCurrent() > 0
                                               ? BulletDirection::Direction::RIGHT
                                               : BulletDirection::Direction::LEFT);
                    }
                    ShootWithDamage(bullet, m_bulletSpeed, m_angle);
                });
}
