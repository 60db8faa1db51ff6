/*
 * Turns the hero's request flags into motion: walking and steering write x directly, a dash hands
 * x to a tween, and jumps and falls integrate a velocity into y. StartAction sets a motion up, Act
 * advances it by one fixed step, and EndAction gives back what was taken, such as button locks and
 * animation listeners. The flags work both ways: actions read them as requests and clear isDash or
 * isJump once the motion is over. The free fall differs in timing, as it runs in lateUpdate on
 * frame time.
 */
#include "heroes/fsm/HeroMoveActions.h"

#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/GameDatabase.h"
#include "heroes/fsm/AbsHeroStateController.h"
#include "heroes/hero/AbsHeroAniController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/HeroContanst.h"
#include "heroes/hero/InterfaceHeroController.h"

#include <cmath>
#include <string_view>

namespace {

float StepTime() { return engine::Time::fixedDeltaTime(); }

// A text shorter than the prefix is safe to pass: substr clips at the end, so "att" is compared
// whole with "attack" and gives false.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

void IdleHeroAction::Act(StateControllerFsm&) { hero().aniController->Idle(); }

void MovingHeroAction::Act(StateControllerFsm&) {
    Moving(1.f, true);
    ChangeDirection();
}

void MovingHeroAction::Moving(float factor, bool animate) {
    if (animate) hero().aniController->Move();
    const StateParameterHero& p = flags();
    // At MoveSpeed 5, a 0.02 s step and factor 0.5 this is 5 * 0.02 * 0.5 = 0.05 units.
    const float step = hero().heroParameter->MoveSpeed * StepTime() * factor;
    const float x = hero().mTrans().position().x;
    if (p.isGoRight) hero().SetX(x + step);
    else if (p.isGoLeft) hero().SetX(x - step);
    else hero().SetX(x);
}

void MovingHeroAction::ChangeDirection() {
    const StateParameterHero& p = flags();
    // With neither side held, the scale written last is written again; it is not read back from
    // the transform.
    if (p.isGoRight) tempDictionHero.x = 1.f;
    else if (p.isGoLeft) tempDictionHero.x = -1.f;
    hero().mTrans().setLocalScale(tempDictionHero);
}

void MovingHero2Action::Act(StateControllerFsm&) {
    if (!flags().isGoLeft && !flags().isGoRight) return;
    Moving(0.5f, false);
    ChangeDirection();
}

bool MovingSkillHeroAction::CanMove() const { return skill && skill->MoveType == MOVE_TYPE::MOVE; }

void MovingSkillHeroAction::StartAction(StateControllerFsm&) {
    idSkill = flags().GetIdSkillChoose();
    skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(idSkill);
    // An id without a config leaves skill null, which counts as a skill that forbids moving, so
    // the buttons are locked then too.
    if (!CanMove())
        if (AbsSkillButtonManager* b = buttons()) b->IgnoreMove(true);
}

void MovingSkillHeroAction::Act(StateControllerFsm&) {
    // CanMove also guards the skill pointer, so it has to be tested before CanChangeDirection is
    // read below.
    if ((!flags().isGoLeft && !flags().isGoRight) || !CanMove()) return;
    Moving(0.5f, false);
    if (skill->CanChangeDirection) ChangeDirection();
}

void MovingSkillHeroAction::EndAction(StateControllerFsm&) {
    // The same test on the same skill as in StartAction, so only a lock taken there is released.
    // Changing skill in between would break the pairing.
    if (!CanMove())
        if (AbsSkillButtonManager* b = buttons()) b->IgnoreMove(false);
}

void MoveLitterHeroAction::StartAction(StateControllerFsm&) {
    // Set directly so that the first hit creeps even if its animation started before the listener
    // below was added; later hits rely on OnStartAni.
    canMove = true;
    if (engine::SkeletonAnimation* skeleton = hero().interfaceController->SkelAnimation()) {
        skeleton->state().onEvent.add(this, &MoveLitterHeroAction::OnHandlerEventNormal);
        skeleton->state().onStart.add(this, &MoveLitterHeroAction::OnStartAni);
    }
}

void MoveLitterHeroAction::OnStartAni(engine::TrackEntry& entry) {
    if (StartsWith(entry.animation().name, "attack")) canMove = true;
}

void MoveLitterHeroAction::OnHandlerEventNormal(engine::TrackEntry& entry, const engine::Event& e) {
    if (StartsWith(entry.animation().name, "attack") && e.name == GameConst::HeroString::START_ATTACK_CHARACTER)
        canMove = false;
}

void MoveLitterHeroAction::Act(StateControllerFsm&) {
    if (!canMove) return;
    const float step = hero().FacingSign() * hero().heroParameter->MoveSpeed * StepTime() * GameConst::PlayerConst::MOVE_LITTER;
    hero().SetX(hero().mTrans().position().x + step);
}

void MoveLitterHeroAction::EndAction(StateControllerFsm&) {
    canMove = false;
    // Both listeners must go here, because StartAction adds them again on each entry.
    if (engine::SkeletonAnimation* skeleton = hero().interfaceController->SkelAnimation()) {
        skeleton->state().onEvent.remove(this, &MoveLitterHeroAction::OnHandlerEventNormal);
        skeleton->state().onStart.remove(this, &MoveLitterHeroAction::OnStartAni);
    }
}

void DashHeroAction::StartAction(StateControllerFsm&) {
    Dashing();
    if (hero().soundController) hero().soundController->Dash();
    if (AbsSkillButtonManager* b = buttons()) b->DashIgnoreOther(true);
    // Drops a pending jump, which would otherwise outlast the dash and still be set when the hero
    // stands or walks again.
    flags().isJump = false;
}

void DashHeroAction::Dashing() {
    namespace P = GameConst::PlayerConst;
    AbsHeroController& h = hero();
    h.aniController->Dash();
    const float x = h.mTrans().position().x;
    const float distance = h.heroParameter->MoveSpeed * P::DISTANCE_DASH / P::BASE_SPEED;
    const float target = h.ClampX(h.FacingSign() >= 0.f ? x + distance : x - distance);
    // The time follows the clamped distance, so a dash cut short by the level's edge keeps its
    // average speed. At 0.5 s per five units, 2 units of room take 2 / 5 * 0.5 = 0.2 s.
    const float duration = std::abs(target - x) / P::DISTANCE_DASH * P::TIME_DASH;
    StateParameterHero* p = h.stateHeroParameter.get();
    // The callback holds the raw parameter pointer, so the parameters must outlive the tween.
    // Clearing isDash is what reports a dash that ran its full length.
    engine::Tweens::moveX(h.mTrans(), target, duration).setEase(engine::Ease::OutQuad).onComplete([p] { p->isDash = false; });
}

bool DashHeroAction::CheckPauseDash() const {
    const StateParameterHero& p = flags();
    const float facing = hero().FacingSign();
    return (p.isGoLeft && facing > 0.f) || (p.isGoRight && facing < 0.f);
}

void DashHeroAction::PauseDasing() {
    StateParameterHero& p = flags();
    p.isDash = false;
    engine::Tweens::killAll(&hero().mTrans());
    // The turn reads the held side, so it must come before DelayMove clears both flags.
    if (p.isGoRight) hero().Face(1.f);
    else if (p.isGoLeft) hero().Face(-1.f);
    startRoutine(DelayMove());
}

engine::Routine DashHeroAction::DelayMove() {
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreMove(true);
    moveLocked_ = true;
    // Locking the buttons does not reset what they already wrote; a side left set would keep the
    // hero moving through the pause.
    flags().isGoRight = false;
    flags().isGoLeft = false;
    co_await engine::Wait::seconds(0.1f);
    moveLocked_ = false;
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreMove(false);
}

void DashHeroAction::onDisable() {
    // The wait dies with the object: the buttons must not stay locked.
    if (!moveLocked_) return;
    moveLocked_ = false;
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreMove(false);
}

void DashHeroAction::Act(StateControllerFsm&) {
    if (CheckPauseDash() || flags().isAttackNormal) PauseDasing();
}

void DashHeroAction::EndAction(StateControllerFsm&) {
    flags().isDash = false;
    if (AbsSkillButtonManager* b = buttons()) b->DashIgnoreOther(false);
}

void JumpingDashHeroAction::StartAction(StateControllerFsm&) { isDashed = false; }

void JumpingDashHeroAction::Act(StateControllerFsm&) {
    StateParameterHero& p = flags();
    // isDash stays true while the tween runs, so isDashed also keeps the dash from being restarted
    // on every step, besides limiting it to one per jump.
    if (p.isDash && !isDashed) {
        isDashed = true;
        Dashing();
        if (hero().soundController) hero().soundController->Dash();
        if (AbsSkillButtonManager* b = buttons()) b->DashIgnoreOther(true);
    }
    // An air attack takes over from the dash: the tween is killed so the hero stops sliding, and
    // the flag is cleared by hand.
    if (p.isAttackNormal) {
        engine::Tweens::killAll(&hero().mTrans());
        p.isDash = false;
    }
    if (CheckPauseDash()) PauseDasing();
}

void JumpingDashHeroAction::EndAction(StateControllerFsm&) {
    if (AbsSkillButtonManager* b = buttons()) b->DashIgnoreOther(false);
}

void JumpingHeroAction::Init(StateControllerFsm& controller) {
    AbsHeroAction::Init(controller);
    // Without hero constants the defaults from the class stay in force.
    if (const HeroContanst* constant = hero().heroConstant.get()) {
        startVelocity = constant->velocityJump;
        gravity = constant->gravity;
    }
}

void JumpingHeroAction::StartAction(StateControllerFsm&) {
    isGround = false;
    velocity = startVelocity;
    hero().aniController->Jump();
    if (hero().soundController) hero().soundController->Jump();
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreJump(true);
}

void JumpingHeroAction::Act(StateControllerFsm&) {
    if (!isInit) return;
    StateParameterHero& p = flags();
    // Zeroing the velocity holds the height and also discards the remaining rise: afterwards the
    // hero drops from rest.
    if (p.isDash || p.isAttackNormal) {
        velocity = 0.f;
        return;
    }
    // The ground is looked for only when not rising; otherwise the ray could find the ground the
    // hero is just leaving and end the jump at once.
    if (velocity <= 0.f) {
        if (const engine::RaycastHit2D hit = hero().RaycastToGround()) {
            velocity = 0.f;
            isGround = true;
            hero().LandOn(hit);
            p.isJump = false;
        }
    }
    // Velocity is updated before the position. From 10 with gravity -10 and a 0.02 s step it
    // becomes 9.8, and the hero rises 0.196. After landing it stays 0, so LandOn's height is kept.
    if (!isGround) velocity += gravity * StepTime();
    hero().MoveY(velocity * StepTime());
}

void JumpingHeroAction::EndAction(StateControllerFsm&) {
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreJump(false);
}

void FallingHeroAction::Init(StateControllerFsm& controller) {
    AbsHeroAction::Init(controller);
    velocity = 0.f;
}

void FallingHeroAction::StartAction(StateControllerFsm&) {
    isGround = false;
    hero().aniController->FallDown();
}

// Leaving the state makes lateUpdate test the ground again, so a hero that is not standing on
// anything goes on falling.
void FallingHeroAction::EndAction(StateControllerFsm&) { isGround = false; }

void FallingHeroAction::lateUpdate() {
    if (!isInit || isGround || !heroController || !heroController->isInit) return;
    AbsHeroController& h = hero();
    if (const engine::RaycastHit2D hit = h.RaycastToGround()) {
        h.LandOn(hit);
        isGround = true;
        // Cleared on landing and not in StartAction, so the next fall begins at rest.
        velocity = 0.f;
        return;
    }
    const float dt = engine::Time::deltaTime();
    velocity += gravity * dt;
    h.MoveY(velocity * dt);
}

void FallingWithoutAniHeroAction::StartAction(StateControllerFsm&) {
    // Three times the default pull. Clearing isGround is what sets the inherited lateUpdate going.
    gravity = -30.f;
    isGround = false;
}
