/*
 * Drives the bat's four skills: a chase and strike, a series of dashes across the arena, a series
 * of charged shots and a single charged spread. StartAction reads the level's values and starts
 * the movement; flights report back through a callback, which starts the next routine. Animation
 * events open the strike's hit box or release the shot. A skill reports its end by clearing
 * isAttack, and EndAction then undoes what may still be open: routines, listeners, hit boxes and
 * the charging ball.
 */
#include "enemies/bosses/bat/BossBatActions.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/PanelWarning.h"
#include "battle/world/LevelController.h"
#include "enemies/bosses/core/BossSkillTable.h"
#include "enemies/core/EnemyWait.h"
#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/helpers/Context.h"

namespace {

constexpr float kChargeTime = 0.7f;
constexpr float kAim = 0.5f; // the bat turns to the hero and holds before its first charge

void SetBox(AbsEnemyController& e, TypeAttackEnemy type, bool on) {
    // A bat without a collider controller simply skips the change.
    if (AbsEnemyColliderController* boxes = e.colliderController.get()) boxes->SetStateCollider(type, on);
}

} // namespace

// With borders at -10 and 10 the middle is 0: a bat at x = 3 gets -8, and a bat at exactly 0 gets
// 8.
engine::Vec3 BatShootingPoint(float bossX) {
    const LevelController& level = LevelController::Instance();
    const float mid = (level.borderL + level.borderR) / 2.f;
    return {bossX > mid ? level.borderL + 2.f : level.borderR - 2.f, 2.f, 1.f};
}

void ChargeBall(BossBatEnemyController& bat, engine::Vec3 size) {
    engine::Object* ball = bat.bulletFake.get();
    if (!ball) return;
    bat.ShowBulletFake(true);
    // A growth left from an earlier charge would keep writing the scale, so it is dropped before
    // the ball restarts from zero.
    engine::Tweens::killAll(&ball->transform());
    ball->transform().setLocalScale({0.f, 0.f, 0.f});
    bat.Track(engine::Tweens::scale(ball->transform(), size, kChargeTime));
}

// Skill 1

void Attack1BossBatAction::StartAction(StateControllerFsm&) {
    if (!bossBatController) return;
    levelSkill = bossBatController->GetLevelSkill();
    speedAttack = SkillAt(bossBatController->skill1Data.m_speedAttack, levelSkill);
    timeSkill = SkillAt(bossBatController->skill1Data.m_timeSkill, levelSkill);
    attacked = false;
    // Act measures the time limit from here, so the chase and the strike share one allowance.
    timeStartAttack = engine::Time::time();
    anim_.Listen(
        *bossBatController,
        [this](const std::string& animation, const std::string& event) {
            if (animation == "skill1" && event == "attack") SetBox(*bossBatController, TypeAttackEnemy::SKILL_1, true);
        },
        [this](const std::string& animation) {
            if (animation != "skill1") return;
            SetBox(*bossBatController, TypeAttackEnemy::SKILL_1, false);
            Flags().isAttack = false;
        });
}

// Moves first and measures the distance afterwards, so canMove decides the next frame's movement.
// After the strike has begun, attacked holds the bat in place even if the hero walks out of range.
void Attack1BossBatAction::Act(StateControllerFsm&) {
    BossBatEnemyController* bat = bossBatController;
    if (!bat) return;
    if (engine::Time::time() - timeStartAttack > timeSkill) Flags().isAttack = false;
    if (canMove && !attacked) {
        bat->aniController->Move();
        const engine::Vec3 hero = bat->HeroPosition();
        const engine::Vec3 aim = hero + (bat->GetDirectionEnemy() == 1 ? OFFSET_MOVE_TO_HERO_LEFT : OFFSET_MOVE_TO_HERO_RIGHT);
        const engine::Vec3 p = bat->mTrans().position();
        const engine::Vec3 d = aim - p;
        const float dist = d.length();
        const float step = speedAttack * engine::Time::deltaTime();
        // Lands exactly on the aim when the rest of the way fits into this frame, which prevents
        // overshooting and a division by zero. Otherwise, at speed 6 and a 0.02 s frame the step
        // is 0.12, so a distance of 3 is shortened by 4 percent.
        bat->mTrans().setPosition(dist <= step || dist == 0.f ? aim : p + d * (step / dist));
        bat->CheckAndChangeDirection();
    }
    if (bat->GetDistanceToHeroV3() > bat->enemyConstant->RangeAttackX()) {
        canMove = true;
    } else {
        canMove = false;
        if (!attacked) {
            attacked = true;
            // Without the strike nothing would end the skill before its time limit.
            if (!BossPlay(*bat, "skill1", false)) Flags().isAttack = false;
        }
    }
}

// The skill can end by its time limit in the middle of the strike, before the completion handler
// closes the box, so it is closed here too.
void Attack1BossBatAction::EndAction(StateControllerFsm&) {
    anim_.Stop();
    if (bossBatController) SetBox(*bossBatController, TypeAttackEnemy::SKILL_1, false);
}

// Skill 2

void Attack2BossBatAction::Init(StateControllerFsm& controller) {
    AbsBossBatAction::Init(controller);
    tempPosBat = {1.f, POSITION_DASH_Y, 1.f};
}

// With the right border at 10 a dash to the right ends at x = 14, which leaves the bat outside and
// ready to dash back.
float Attack2BossBatAction::DashEndX(int side) {
    const LevelController& level = LevelController::Instance();
    return side == 1 ? level.borderR + OFF_SET_DASH : level.borderL - OFF_SET_DASH;
}

void Attack2BossBatAction::StartAction(StateControllerFsm&) {
    BossBatEnemyController* bat = bossBatController;
    if (!bat) return;
    const Skill2BossBatData& data = bat->skill2Data;
    m_levelSkill = bat->GetLevelSkill();
    m_betweenDelay = data.m_betweenDelay;
    // A level beyond the tables is only logged; the skill still runs with the values SkillAt
    // returns.
    if (SkillPastEnd(data.m_speedAttack, m_levelSkill) || SkillPastEnd(data.m_numberAttack, m_levelSkill)) {
        Context::LogError("levelSkill lon hon so luong phan tu cua mang kia");
    }
    m_speedAttack = SkillAt(data.m_speedAttack, m_levelSkill);
    m_numberAttack = SkillAt(data.m_numberAttack, m_levelSkill);
    tempCountAttack = 0;

    const LevelController& level = LevelController::Instance();
    const float x = bat->mTrans().position().x;
    // A bat already outside the borders needs no exit flight and goes straight to the first
    // warning.
    if (x < level.borderL || x > level.borderR) {
        startRoutine(DashRoutine(0.f));
        return;
    }
    bat->aniController->Move();
    const int side = bat->GetDirectionEnemy();
    bat->ChangeDirection(side);
    tempPosBat.x = DashEndX(side);
    // The exit flight runs at twice the walking speed. It isn't counted as a dash, and the hit box
    // is not opened for it.
    bat->Fly(tempPosBat, 2.f * bat->enemyParameter->MoveSpeed(), engine::Ease::Linear,
             [this] { startRoutine(DashRoutine(0.f)); });
}

// The first dash passes a pause of 0 and waits just for the warning. Later ones wait
// m_betweenDelay first, so a delay of 1 s puts 1.5 s between two dashes.
engine::Routine Attack2BossBatAction::DashRoutine(float pause) {
    if (pause > 0.f) co_await EnemyWait(*bossBatController, pause);
    Warning();
    co_await EnemyWait(*bossBatController, TIME_WARNING_DASH);
    Dash();
}

void Attack2BossBatAction::Dash() {
    BossBatEnemyController* bat = bossBatController;
    BossPlay(*bat, "skill2", true);
    SetBox(*bat, TypeAttackEnemy::SKILL_2, true);
    // The side is read again for each dash: from beyond one border the hero lies toward the other,
    // which makes the bat go back and forth.
    const int side = bat->GetDirectionEnemy();
    bat->ChangeDirection(side);
    tempPosBat.x = DashEndX(side);
    bat->Fly(tempPosBat, m_speedAttack, engine::Ease::Linear, [this, bat] {
        SetBox(*bat, TypeAttackEnemy::SKILL_2, false);
        // Counted on arrival, then compared: with m_numberAttack at 2 the first arrival starts
        // another routine and the second ends the skill. Even a count of 0 gives one dash.
        tempCountAttack += 1;
        if (tempCountAttack < m_numberAttack) startRoutine(DashRoutine(m_betweenDelay));
        else Flags().isAttack = false;
    });
}

void Attack2BossBatAction::Warning() const {
    GUIManager* gui = engine::findFirstObjectOfType<GUIManager>();
    PanelWarning* panel = gui ? gui->panelWarning.get() : nullptr;
    // Without a panel the dash comes unannounced, but DashRoutine still waits the warning time.
    if (!panel) return;
    // The bat waits beyond the border opposite the way it will dash.
    panel->Warning(bossBatController->GetDirectionEnemy() == 1 ? TYPE_WARNING::LEFT : TYPE_WARNING::RIGHT,
                   TIME_WARNING_DASH);
}

// Stopping the routines keeps a pending warning or pause from launching a dash after the skill has
// ended.
void Attack2BossBatAction::EndAction(StateControllerFsm&) {
    stopAllRoutines();
    if (bossBatController) SetBox(*bossBatController, TypeAttackEnemy::SKILL_2, false);
}

// Skill 3

void Attack3BossBatAction::Init(StateControllerFsm& controller) {
    AbsBossBatAction::Init(controller);
    posBossMoveTo = {1.f, 1.f, 1.f};
}

void Attack3BossBatAction::StartAction(StateControllerFsm&) {
    BossBatEnemyController* bat = bossBatController;
    if (!bat) return;
    const int level = bat->GetLevelSkill();
    m_NumberBullet = SkillAt(bat->skill3Data.m_numberBullet, level);
    m_betweenDelay = bat->skill3Data.m_betweenDelay;
    tempNumberBulletShoot = 0;
    // Chosen from where the bat is at the start, so the flight crosses the middle of the arena.
    posBossMoveTo = BatShootingPoint(bat->mTrans().position().x);
    bat->aniController->Move();
    bat->Fly(posBossMoveTo, bat->enemyParameter->MoveSpeed(), engine::kDefaultEase, [this] {
        stopAllRoutines();
        startRoutine(Shooting());
    });
}

engine::Routine Attack3BossBatAction::Shooting() {
    BossBatEnemyController* bat = bossBatController;
    bat->CheckAndChangeDirection();
    bat->aniController->Idle();
    co_await EnemyWait(*bat, kAim);
    while (tempNumberBulletShoot < m_NumberBullet) {
        // Raised before the animation plays, because the completion handler compares it with the
        // total. With 3 shots, a completion at count 1 or 2 is passed over and one at count 3 ends
        // the skill.
        tempNumberBulletShoot += 1;
        // One listener serves the whole series; EndAction stops it, and the next use registers a
        // new one.
        if (!anim_.Listening()) {
            anim_.Listen(
                *bat,
                [bat](const std::string& animation, const std::string& event) {
                    if (animation != "skill3" || event != "attack") return;
                    bat->ShowBulletFake(false);
                    bat->attackController->Shoot(BossBatEnemyController::INDEX_WAVE_SKILL_3);
                },
                [this](const std::string& animation) {
                    if (animation == "skill3" && tempNumberBulletShoot == m_NumberBullet) Flags().isAttack = false;
                });
        }
        ChargeBall(*bat, SIZE_BULLET);
        // If the animation can't play, no completion would arrive to end the skill, so it ends
        // here.
        if (!BossPlay(*bat, "skill3", false)) {
            Flags().isAttack = false;
            co_return;
        }
        // Runs from the start of one shot's animation to the start of the next, so it includes the
        // charge.
        co_await EnemyWait(*bat, m_betweenDelay);
    }
}

// Also hides the ball, which would stay visible if the skill were cut off before its "attack"
// event.
void Attack3BossBatAction::EndAction(StateControllerFsm&) {
    stopAllRoutines();
    anim_.Stop();
    if (bossBatController) bossBatController->ShowBulletFake(false);
}

// Skill 4

void Attack4BossBatAction::Init(StateControllerFsm& controller) {
    AbsBossBatAction::Init(controller);
    posBossMoveTo = {1.f, 1.f, 1.f};
}

void Attack4BossBatAction::StartAction(StateControllerFsm&) {
    BossBatEnemyController* bat = bossBatController;
    if (!bat) return;
    // Same choice of point as skill 3, made once before the flight begins.
    posBossMoveTo = BatShootingPoint(bat->mTrans().position().x);
    bat->aniController->Move();
    bat->Fly(posBossMoveTo, bat->enemyParameter->MoveSpeed(), engine::kDefaultEase, [this] {
        stopAllRoutines();
        startRoutine(Shooting());
    });
}

engine::Routine Attack4BossBatAction::Shooting() {
    BossBatEnemyController* bat = bossBatController;
    bat->CheckAndChangeDirection();
    bat->aniController->Idle();
    co_await EnemyWait(*bat, kAim);
    ChargeBall(*bat, SIZE_BULLET);
    if (!BossPlay(*bat, "skill4", false)) {
        Flags().isAttack = false;
        co_return;
    }
    // Registered after the animation has started, so a failed start leaves no listener behind. A
    // single shot needs no counter: the first completion of "skill4" ends the skill.
    anim_.Listen(
        *bat,
        [bat](const std::string& animation, const std::string& event) {
            if (animation != "skill4" || event != "attack") return;
            bat->ShowBulletFake(false);
            bat->attackController->Shoot(BossBatEnemyController::INDEX_WAVE_SKILL_4);
        },
        [this](const std::string& animation) {
            if (animation == "skill4") Flags().isAttack = false;
        });
}

// Covers an end at any stage: the aiming wait, the charge with the ball showing, or the animation
// after the shot.
void Attack4BossBatAction::EndAction(StateControllerFsm&) {
    stopAllRoutines();
    anim_.Stop();
    if (bossBatController) bossBatController->ShowBulletFake(false);
}
