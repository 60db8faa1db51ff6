/*
 * Carries out the five skills of the Anubis boss as state machine actions, with a separate action
 * that opens the strike hit box. Skills 1 to 3 advance through animation callbacks registered with
 * anim_, while 4 and 5 share a timed jump whose phases are stepped from Act. Numbers come from the
 * boss's skill tables at its current level. A skill reports that it is done by clearing isAttack,
 * and EndAction removes the callbacks or stops the laser it used.
 */
#include "enemies/bosses/anubis/BossAnubisActions.h"

#include "battle/scene/ScenePlayController.h"
#include "battle/world/LevelController.h"
#include "enemies/bosses/core/BossSkillTable.h"
#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace {

// Does nothing when the enemy has no collider controller.
void SetStrikeBox(AbsEnemyController& e, bool on) {
    if (AbsEnemyColliderController* boxes = e.colliderController.get()) boxes->SetStateCollider(TypeAttackEnemy::SKILL_1, on);
}

// Skill 5 shares skill 1's hit box. Skill 3 needs no name of its own here because its rush ends in
// the "skill1" animation.
bool IsStrike(const std::string& animation) { return animation == "skill1" || animation == "skill5"; }

// Moves along x only and keeps the height. The facing is checked after the move, since the hero
// may now be on the other side.
void PlaceAt(AbsEnemyController& boss, float x) {
    engine::Vec3 p = boss.mTrans().position();
    p.x = x;
    boss.mTrans().setPosition(p);
    boss.CheckAndChangeDirection();
}

} // namespace

// Strike hit box

void Attack1EventBossAnubisAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    // The box opens on the strike's "attack" event, not at the animation's start, so the wind-up
    // does no harm; the second callback closes it.
    anim_.Listen(
        *enemyController,
        [this](const std::string& animation, const std::string& event) {
            if (IsStrike(animation) && event == "attack") SetStrikeBox(*enemyController, true);
        },
        [this](const std::string& animation) {
            if (IsStrike(animation)) SetStrikeBox(*enemyController, false);
        });
}

// A strike that is cut short may never reach its closing callback, so the box is closed here as
// well.
void Attack1EventBossAnubisAction::EndAction(StateControllerFsm&) {
    anim_.Stop();
    if (enemyController) SetStrikeBox(*enemyController, false);
}

// Skill 1

void Attack1BossAnubisAction::InitParameter() {
    // Reads the boss unchecked, so it must be set before this runs. canMoving starts true because
    // each strike begins with an approach.
    m_levelSkill = bossAnubisController->GetLevelSkill();
    m_NumberAttack = SkillAt(bossAnubisController->skill1Data, m_levelSkill);
    tempNumberAttack = 0;
    canMoving = true;
}

void Attack1BossAnubisAction::StartAction(StateControllerFsm& controller) {
    AbsBossAnubisAction::StartAction(controller);
    if (!bossAnubisController) return;
    // Counts finished strikes. With m_NumberAttack at 2, the first makes the count 1 and allows
    // another approach; the second makes it 2 and ends the skill. A value of 0 or 1 ends it after
    // one strike.
    anim_.Listen(*bossAnubisController, nullptr, [this](const std::string& animation) {
        if (animation != "skill1") return;
        tempNumberAttack += 1;
        if (tempNumberAttack < m_NumberAttack) canMoving = true;
        else Flags().isAttack = false;
    });
}

// Walks until the hero is within RangeMove, then strikes once. Clearing canMoving keeps later
// steps from restarting the animation; the callback in StartAction sets it again for the next
// strike.
void Attack1BossAnubisAction::Act(StateControllerFsm&) {
    BossAnubisController* boss = bossAnubisController;
    if (!boss || !canMoving) return;
    if (boss->GetDistanceToHeroX() > boss->enemyConstant->RangeMove()) {
        boss->aniController->Move();
        boss->Moving(boss->enemyParameter->MoveSpeed());
    } else {
        canMoving = false;
        boss->CheckAndChangeDirection();
        // If the animation cannot play, no callback will come to end the skill, so it is ended at
        // once.
        if (!BossPlay(*boss, "skill1", false)) Flags().isAttack = false;
    }
}

// The callbacks capture this action, so they must not outlive its turn.
void Attack1BossAnubisAction::EndAction(StateControllerFsm&) { anim_.Stop(); }

// Skill 2

void Attack2BossAnubisAction::StartAction(StateControllerFsm& controller) {
    AbsBossAnubisAction::StartAction(controller);
    BossAnubisController* boss = bossAnubisController;
    if (!boss) return;
    // Listens before playing, so no event of the animation can be missed. The shot leaves on the
    // "attack" event, and the skill ends with the animation.
    anim_.Listen(
        *boss,
        [boss](const std::string& animation, const std::string& event) {
            if (animation == "skill2" && event == "attack") boss->attackController->Shoot(0);
        },
        [this](const std::string& animation) {
            if (animation == "skill2") Flags().isAttack = false;
        });
    if (!BossPlay(*boss, "skill2", false)) Flags().isAttack = false;
}

void Attack2BossAnubisAction::EndAction(StateControllerFsm&) { anim_.Stop(); }

// Skill 3

void Attack3BossAnubisAction::InitParameter() {
    m_levelSkill = bossAnubisController->GetLevelSkill();
    // Here the table's value is the speed of the rush, not a number of strikes.
    m_SpeedMove = SkillAt(bossAnubisController->skill3Data, m_levelSkill);
    canMoving = true;
}

void Attack3BossAnubisAction::StartAction(StateControllerFsm& controller) {
    AbsBossAnubisAction::StartAction(controller);
    BossAnubisController* boss = bossAnubisController;
    if (!boss) return;
    // Loops for as long as the rush lasts. The callback ignores "skill3", so only the closing
    // "skill1" strike ends the skill.
    BossPlay(*boss, "skill3", true);
    anim_.Listen(*boss, nullptr, [this](const std::string& animation) {
        if (animation == "skill1") Flags().isAttack = false;
    });
}

void Attack3BossAnubisAction::Act(StateControllerFsm&) {
    if (bossAnubisController && canMoving) Moving();
}

void Attack3BossAnubisAction::Moving() {
    BossAnubisController& boss = *bossAnubisController;
    boss.Moving(m_SpeedMove);
    const EnemyConstant& c = *boss.enemyConstant;
    // The random part is drawn anew on each step, so the stopping point varies. With a range of
    // 1.6 and an offset of 0.3, a distance of 1.8 stops the boss on some draws only, while 1.2
    // stops it on any.
    if (boss.GetDistanceToHeroX() <= c.RangeMove() + engine::Random::range(-c.OffsetMove(), c.OffsetMove())) {
        canMoving = false;
        if (!BossPlay(boss, "skill1", false)) Flags().isAttack = false;
    }
}

void Attack3BossAnubisAction::EndAction(StateControllerFsm&) { anim_.Stop(); }

// Jumps

void AbsBossAnubisJumpAction::StartAction(StateControllerFsm& controller) {
    AbsBossAnubisAction::StartAction(controller);
    if (!bossAnubisController) return;
    tempNumberAttack = 0;
    BuildPhases();
    // Reset only here: when the phases are rebuilt for a further jump, the clock runs on.
    baseTime = 0.f;
}

// One round is jump up, fall, attack, end, and lasts twice kJumpTime plus timeSkill. Land runs on
// leaving the jump, so the boss changes place between "jumpup" and "falldown". The last phase has
// no expiry: its entry counts the round, then either rebuilds the phases or ends the skill.
void AbsBossAnubisJumpAction::BuildPhases() {
    BossAnubisController* boss = bossAnubisController;
    // The states of the previous round are dropped first, since the same ones are added again
    // below.
    fsm.ClearState();
    fsm.Add(StateAttackBoss::FADE_OUT)
        .Expires(kJumpTime)
        .GoesTo(StateAttackBoss::FADE_IN)
        .OnEnter([this, boss] {
            OnJump();
            BossPlay(*boss, "jumpup", false);
        })
        .OnLeave([this] { Land(); });
    fsm.Add(StateAttackBoss::FADE_IN).Expires(kJumpTime).GoesTo(StateAttackBoss::ATTACK).OnEnter([boss] {
        BossPlay(*boss, "falldown", false);
    });
    fsm.Add(StateAttackBoss::ATTACK).Expires(timeSkill).GoesTo(StateAttackBoss::END_ATTACK).OnEnter([this] { OnAttack(); });
    fsm.Add(StateAttackBoss::END_ATTACK).OnEnter([this] {
        OnAttackEnd();
        tempNumberAttack += 1;
        if (tempNumberAttack < m_NumberAttack) BuildPhases();
        else Flags().isAttack = false;
    });
    fsm.SetCurrentState(StateAttackBoss::FADE_OUT);
}

void AbsBossAnubisJumpAction::Act(StateControllerFsm&) {
    if (!bossAnubisController) return;
    // Counted here, so a freeze (which skips this step) holds the phases rather than skipping them.
    baseTime += engine::Time::deltaTime();
    fsm.Process(baseTime);
}

// Skill 4

void Attack4BossAnubisAction::Init(StateControllerFsm& controller) {
    AbsBossAnubisAction::Init(controller);
    if (bossAnubisController && bossAnubisController->aniController) {
        // Makes the attack phase as long as the animation. Without an animation controller,
        // timeSkill keeps the value it had.
        timeSkill = bossAnubisController->aniController->GetTimeAni("skill4");
    }
}

void Attack4BossAnubisAction::InitParameter() {
    m_levelSkill = bossAnubisController->GetLevelSkill();
    m_NumberAttack = SkillAt(bossAnubisController->skill4Data, m_levelSkill);
}

// Sends the boss across the arena: from right of the middle it lands near the view's left edge,
// otherwise near the right one. A spot less than 1 from the hero is shifted by 3. For a boss
// coming from the left, a landing at 6 with the hero at 6.5 becomes 3.
float Attack4BossAnubisAction::LandingX(float bossX, float heroX, float camX, float halfWidth, float borderL, float borderR) {
    const float mid = (borderL + borderR) / 2.f;
    float x = bossX > mid ? camX - halfWidth + OFF_SET_NEW_POSITION : camX + halfWidth - OFF_SET_NEW_POSITION;
    if (std::abs(x - heroX) < 1.f) x += bossX < mid ? -3.f : 3.f;
    return x;
}

void Attack4BossAnubisAction::StartAction(StateControllerFsm& controller) {
    // The camera is the battle's, looked up once it exists.
    if (!mainCam) {
        // The scene's own camera is preferred, and the first camera found serves otherwise. The
        // result is kept for later uses of the skill.
        ScenePlayController* scene = engine::findFirstObjectOfType<ScenePlayController>();
        mainCam = scene && scene->mainCam ? scene->mainCam.get() : engine::findFirstObjectOfType<engine::Camera>();
    }
    // Without a camera, a half width of 8 is assumed.
    f_widthCamDivide2 = mainCam ? mainCam->halfWidth() : 8.f;
    AbsBossAnubisJumpAction::StartAction(controller);
}

void Attack4BossAnubisAction::Land() {
    BossAnubisController& boss = *bossAnubisController;
    const LevelController& level = LevelController::Instance();
    // Without a camera, the hero's position stands for the middle of the view.
    const float camX = mainCam ? mainCam->transform().position().x : boss.HeroPosition().x;
    PlaceAt(boss, LandingX(boss.mTrans().position().x, boss.HeroPosition().x, camX, f_widthCamDivide2, level.borderL,
                           level.borderR));
}

void Attack4BossAnubisAction::OnAttack() {
    BossPlay(*bossAnubisController, "skill4", false);
    // Land already turned the boss, but the hero may have passed it during the fall, so the facing
    // is checked again before the ray starts.
    bossAnubisController->CheckAndChangeDirection();
    bossAnubisController->StartLaser();
}

// The ray ends with its sweep, even when its end event fell past the sweep's last frame.
void Attack4BossAnubisAction::OnAttackEnd() { bossAnubisController->StopLaser(); }

// Covers a skill that ends in mid-sweep. After a full round StopLaser has already been called by
// OnAttackEnd.
void Attack4BossAnubisAction::EndAction(StateControllerFsm&) {
    if (bossAnubisController) bossAnubisController->StopLaser();
}

// Skill 5

void Attack5BossAnubisAction::Init(StateControllerFsm& controller) {
    AbsBossAnubisAction::Init(controller);
    if (bossAnubisController && bossAnubisController->aniController) {
        // Same rule as in skill 4: the attack phase lasts as long as its animation.
        timeSkill = bossAnubisController->aniController->GetTimeAni("skill5");
    }
}

void Attack5BossAnubisAction::InitParameter() {
    m_levelSkill = bossAnubisController->GetLevelSkill();
    m_NumberAttack = SkillAt(bossAnubisController->skill5Data, m_levelSkill);
}

// Lands on the hero's side that faces the middle, away from the nearer border. With borders at -10
// and 10, a hero at 4 gives 4 minus OFFSET_POSITION and one at -4 gives -4 plus it; a hero exactly
// in the middle takes the plus.
float Attack5BossAnubisAction::LandingX(float heroX, float borderL, float borderR) {
    return heroX > (borderL + borderR) / 2.f ? heroX - OFFSET_POSITION : heroX + OFFSET_POSITION;
}

// Turns toward the hero before leaving the ground; Land checks the facing again after the move.
void Attack5BossAnubisAction::OnJump() { bossAnubisController->CheckAndChangeDirection(); }

// The hero's x is read once, as the jump ends, so the landing spot does not follow the hero during
// the fall.
void Attack5BossAnubisAction::Land() {
    const LevelController& level = LevelController::Instance();
    PlaceAt(*bossAnubisController, LandingX(bossAnubisController->HeroPosition().x, level.borderL, level.borderR));
}

// Only plays the animation. The hit box is opened by Attack1EventBossAnubisAction, which reacts to
// the "attack" event of "skill5".
void Attack5BossAnubisAction::OnAttack() { BossPlay(*bossAnubisController, "skill5", false); }
