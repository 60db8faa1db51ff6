/*
 * Runs the hero's combo, dash attack, jump attack, skill, death, victory and appearance. An action
 * typically starts an animation, listens to the skeleton and locks some buttons; the animation's
 * events then open and close the hit boxes. When the move is over the action clears its request in
 * the hero's flags, which the decisions read to leave the state, and EndAction removes the
 * listeners and locks. Moves that wait for an animation event have another way to finish when the
 * animation is missing, since the hero would otherwise be stuck in the state.
 */
#include "heroes/fsm/HeroFightActions.h"

#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "heroes/fsm/AbsHeroStateController.h"
#include "heroes/hero/AbsHeroAniController.h"
#include "heroes/hero/AbsHeroColliderController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/InterfaceHeroController.h"

#include <string_view>

namespace {

namespace S = GameConst::HeroString;

float StepTime() { return engine::Time::fixedDeltaTime(); }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Null when the hero has no interfaceController, so callers test it before adding or removing a
// listener.
engine::SkeletonAnimation* Skeleton(AbsHeroController& hero) {
    InterfaceHeroController* look = hero.interfaceController.get();
    return look ? look->SkelAnimation() : nullptr;
}

void Box(AbsHeroController& hero, TypeAttackHero type, bool state) {
    if (AbsHeroColliderController* boxes = hero.collController.get()) boxes->SetStateCollider(type, state);
}

// NONE would fall into the default and give the first hit's box, so SetCollAttackNormal filters it
// out beforehand.
TypeAttackHero BoxOf(TypeAttackNormal hit) {
    switch (hit) {
    case TypeAttackNormal::ATTACK_NORMAL_2: return TypeAttackHero::ATTACK_NORMAL_2;
    case TypeAttackNormal::ATTACK_NORMAL_3: return TypeAttackHero::ATTACK_NORMAL_3;
    default: return TypeAttackHero::ATTACK_NORMAL_1;
    }
}

} // namespace

// The combo.

TypeAttackNormal AttackHeroAction::GetNextAttackNormal(TypeAttackNormal hit) {
    // The chain runs NONE, 1, 2, 3 and back to NONE, which tells the caller that the combo has no
    // further hit.
    switch (hit) {
    case TypeAttackNormal::NONE: return TypeAttackNormal::ATTACK_NORMAL_1;
    case TypeAttackNormal::ATTACK_NORMAL_1: return TypeAttackNormal::ATTACK_NORMAL_2;
    case TypeAttackNormal::ATTACK_NORMAL_2: return TypeAttackNormal::ATTACK_NORMAL_3;
    default: return TypeAttackNormal::NONE;
    }
}

void AttackHeroAction::StartAction(StateControllerFsm&) {
    const float now = engine::Time::time();
    TypeAttackNormal hit = TypeAttackNormal::ATTACK_NORMAL_1;
    // The time counts from the end of the last attack, set in EndAction. Within the delay the
    // combo resumes after beforeSkill: if the last attack ended on hit 2, this one opens with hit
    // 3. After hit 3 the chain gives NONE, which is turned into hit 1.
    if (now - timeLastAttack < GameConst::PlayerConst::TIME_DELAY_COMBO) {
        hit = GetNextAttackNormal(beforeSkill);
        if (hit == TypeAttackNormal::NONE) hit = TypeAttackNormal::ATTACK_NORMAL_1;
    } else {
        beforeSkill = TypeAttackNormal::NONE;
    }
    currentSkill = hit;
    nextSkill = TypeAttackNormal::NONE;
    hasNextSkill = false;
    // Listeners, locks and canPlayNextSkill are set before the hit is played, because
    // SetAttackNormal may pass through OnEndAttack at once, and that clears canPlayNextSkill and
    // the request. Set afterwards, they would undo the ending.
    Subscribe(true);
    canPlayNextSkill = true;
    if (AbsSkillButtonManager* b = buttons()) {
        b->IgnoreAttackNormal(true);
        b->AttackNormalIgnoreOther(true);
    }
    SetAttackNormal(hit);
}

void AttackHeroAction::SetAttackNormal(TypeAttackNormal hit) {
    AbsHeroAniController& ani = *hero().aniController;
    const IHeroSoundController* sound = hero().soundController.get();
    bool played = false;
    switch (hit) {
    case TypeAttackNormal::ATTACK_NORMAL_1:
        played = ani.SkillNormal1();
        if (sound) sound->Attack1();
        break;
    case TypeAttackNormal::ATTACK_NORMAL_2:
        played = ani.SkillNormal2();
        if (sound) sound->Attack2();
        break;
    case TypeAttackNormal::ATTACK_NORMAL_3:
        played = ani.SkillNormal3();
        if (sound) sound->Attack3();
        break;
    case TypeAttackNormal::NONE: return;
    }
    // Set before the calls below, since OnStartAttack and OnEndAttack choose the hit box by
    // currentSkill.
    currentSkill = hit;
    // A skeleton without the hit's animation raises no events: the hit is over at once.
    if (!played) {
        OnStartAttack();
        OnEndAttack();
    }
}

void AttackHeroAction::SetCollAttackNormal(TypeAttackNormal hit, bool state) {
    if (hit != TypeAttackNormal::NONE) Box(hero(), BoxOf(hit), state);
}

void AttackHeroAction::OnAttackNormalDown(const std::any&) {
    // One press is taken per hit, and further ones are ignored until OnEndAttack moves on. Pressed
    // twice during hit 1, the first press queues hit 2 and the second does nothing. During hit 3
    // the press is used up but queues nothing, so the combo ends there.
    if (!canPlayNextSkill) return;
    canPlayNextSkill = false;
    if (currentSkill == TypeAttackNormal::ATTACK_NORMAL_3) {
        nextSkill = TypeAttackNormal::NONE;
        return;
    }
    hasNextSkill = true;
    nextSkill = GetNextAttackNormal(currentSkill);
}

void AttackHeroAction::OnTurnLeft(const std::any&) { hero().Face(-1.f); }
void AttackHeroAction::OnTurnRight(const std::any&) { hero().Face(1.f); }

void AttackHeroAction::OnEvent(engine::TrackEntry& entry, const engine::Event& e) {
    // The skeleton reports events of other animations too; only those whose name begins with
    // "attack" may drive the combo.
    if (!StartsWith(entry.animation().name, "attack")) return;
    if (e.name == S::START_ATTACK_CHARACTER) OnStartAttack();
    else if (e.name == S::END_ATTACK_CHARACTER) OnEndAttack();
}

void AttackHeroAction::OnStartAttack() {
    SetCollAttackNormal(currentSkill, true);
    if (currentSkill == TypeAttackNormal::ATTACK_NORMAL_3) hero().ShakeCam();
    // The attack button is released once the blow starts, which lets the player queue the next hit
    // while this one plays.
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreAttackNormal(false);
}

void AttackHeroAction::OnEndAttack() {
    // Takes the queued hit without leaving the state: the request flag stays set, the old box
    // closes and the next animation starts. The queue is emptied before SetAttackNormal, which may
    // call back into this method when the animation is missing; a full queue would make that call
    // repeat.
    if (hasNextSkill) {
        canPlayNextSkill = true;
        hasNextSkill = false;
        beforeSkill = currentSkill;
        currentSkill = nextSkill;
        nextSkill = TypeAttackNormal::NONE;
        SetCollAttackNormal(beforeSkill, false);
        SetAttackNormal(currentSkill);
        return;
    }
    // With nothing queued the combo is over: late presses are refused and the request is cleared,
    // so the machine can move on. The button stays locked until EndAction.
    canPlayNextSkill = false;
    flags().ResetAttackNormalDown();
    SetCollAttackNormal(currentSkill, false);
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreAttackNormal(true);
}

// Also runs when the attack is cut short, so it closes the box and clears the request again. The
// hit is saved in beforeSkill before currentSkill is reset, because both the box call and the next
// StartAction need it.
void AttackHeroAction::EndAction(StateControllerFsm&) {
    timeLastAttack = engine::Time::time();
    Subscribe(false);
    beforeSkill = currentSkill;
    currentSkill = TypeAttackNormal::NONE;
    SetCollAttackNormal(beforeSkill, false);
    flags().ResetAttackNormalDown();
    if (AbsSkillButtonManager* b = buttons()) {
        b->IgnoreAttackNormal(false);
        b->AttackNormalIgnoreOther(false);
    }
}

void AttackHeroAction::Subscribe(bool on) {
    engine::SkeletonAnimation* skeleton = Skeleton(hero());
    if (on) {
        EventDispatcher& events = EventDispatcher::Instance();
        events.RegisterListener(EventID::ATTACK_NORMAL_DOWN, this, &AttackHeroAction::OnAttackNormalDown);
        events.RegisterListener(EventID::GO_LEFT_DOWN, this, &AttackHeroAction::OnTurnLeft);
        events.RegisterListener(EventID::GO_RIGHT_DOWN, this, &AttackHeroAction::OnTurnRight);
        listening_ = true;
        if (skeleton) skeleton->state().onEvent.add(this, &AttackHeroAction::OnEvent);
    } else {
        // The dispatcher part has its own method because onDestroy needs it without touching the
        // skeleton.
        Unlisten();
        if (skeleton) skeleton->state().onEvent.remove(this, &AttackHeroAction::OnEvent);
    }
}

void AttackHeroAction::Unlisten() {
    // The flag makes a second call harmless, and the instance test keeps teardown from reaching
    // for a dispatcher that is already gone.
    if (!listening_ || !EventDispatcher::HasInstance()) return;
    listening_ = false;
    EventDispatcher& events = EventDispatcher::Instance();
    events.RemoveListener(EventID::ATTACK_NORMAL_DOWN, this, &AttackHeroAction::OnAttackNormalDown);
    events.RemoveListener(EventID::GO_LEFT_DOWN, this, &AttackHeroAction::OnTurnLeft);
    events.RemoveListener(EventID::GO_RIGHT_DOWN, this, &AttackHeroAction::OnTurnRight);
}

// Covers a hero destroyed in the middle of an attack, before EndAction ran; the dispatcher would
// otherwise still hold this action as a listener.
void AttackHeroAction::onDestroy() { Unlisten(); }

// The dash attack.

void DashAttackHeroAction::Init(StateControllerFsm& controller) {
    // The base comes first because hero() uses the pointer it sets. The attack's length is taken
    // from the skillNormal1 animation, not from dashAttack.
    AbsHeroAction::Init(controller);
    timeDashAttack = hero().aniController->GetTimeAni(hero().aniController->skillNormal1);
}

void DashAttackHeroAction::StartAction(StateControllerFsm&) {
    tempTimeAttack = 0.f;
    canMoving = true;
    hero().aniController->DashAttack();
    if (AbsSkillButtonManager* b = buttons()) {
        b->IgnoreAttackNormal(true);
        b->AttackNormalIgnoreOther(true);
        b->DashIgnoreOther(true);
    }
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) skeleton->state().onEvent.add(this, &DashAttackHeroAction::OnEvent);
}

void DashAttackHeroAction::OnEvent(engine::TrackEntry& entry, const engine::Event& e) {
    // The box is open only between the start and end events of the dash attack's animation; the
    // end event also stops the forward movement.
    if (entry.animation().name != hero().aniController->dashAttack) return;
    if (e.name == S::START_ATTACK_CHARACTER) {
        Box(hero(), TypeAttackHero::DASH_ATTACK, true);
    } else if (e.name == S::END_ATTACK_CHARACTER) {
        canMoving = false;
        Box(hero(), TypeAttackHero::DASH_ATTACK, false);
    }
}

void DashAttackHeroAction::Act(StateControllerFsm&) {
    AbsHeroController& h = hero();
    if (canMoving) {
        // Facing left with a MoveSpeed of 5 and a step of 0.02 s, the hero moves by -0.1 times
        // DASH_MOVE_LITTER.
        const float step = h.FacingSign() * h.heroParameter->MoveSpeed * StepTime() * GameConst::PlayerConst::DASH_MOVE_LITTER;
        h.SetX(h.mTrans().position().x + step);
    }
    // The end is timed rather than taken from an event, so a skeleton that raises none still
    // finishes. With a length of 0.05 s and steps of 0.02 s, the third step reaches 0.06 and
    // clears the request.
    if (tempTimeAttack < timeDashAttack) tempTimeAttack += StepTime();
    if (tempTimeAttack >= timeDashAttack) flags().ResetAttackNormalDown();
}

void DashAttackHeroAction::EndAction(StateControllerFsm&) {
    // The state may be left between the two events, which would leave the box open.
    Box(hero(), TypeAttackHero::DASH_ATTACK, false);
    if (AbsSkillButtonManager* b = buttons()) {
        b->IgnoreAttackNormal(false);
        b->AttackNormalIgnoreOther(false);
        b->DashIgnoreOther(false);
    }
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) skeleton->state().onEvent.remove(this, &DashAttackHeroAction::OnEvent);
}

// The jump attack.

void JumpingAttackHeroAction::StartAction(StateControllerFsm&) {
    // Only arms the attack; Act starts it when the player asks for it during the jump.
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) skeleton->state().onComplete.add(this, &JumpingAttackHeroAction::OnComplete);
    canJumpAttack = true;
}

void JumpingAttackHeroAction::Act(StateControllerFsm&) {
    // One attack per StartAction: canJumpAttack is not set again until the action is next started,
    // so further requests in the same jump do nothing here.
    if (!flags().isAttackNormal || !canJumpAttack) return;
    AbsHeroController& h = hero();
    if (h.soundController) h.soundController->JumpAttack();
    canJumpAttack = false;
    const bool played = h.aniController->JumpAttack();
    Box(h, TypeAttackHero::JUMP_ATTACK, true);
    if (AbsSkillButtonManager* b = buttons()) {
        b->IgnoreAttackNormal(true);
        b->JumpAttackIgnoreOther(true);
    }
    // Without the animation no completion will come, so the box just opened is closed and the
    // request cleared at once.
    if (!played) Finish();
}

void JumpingAttackHeroAction::OnComplete(engine::TrackEntry& entry) {
    if (entry.animation().name == hero().aniController->jumpAttack) Finish();
}

void JumpingAttackHeroAction::Finish() {
    flags().ResetAttackNormalDown();
    Box(hero(), TypeAttackHero::JUMP_ATTACK, false);
}

void JumpingAttackHeroAction::EndAction(StateControllerFsm&) {
    // Leaving the state in the middle of the swing must close the box and drop the request, or the
    // next state would still see an attack. After a normal finish this merely repeats the reset.
    Finish();
    if (AbsSkillButtonManager* b = buttons()) {
        b->IgnoreAttackNormal(false);
        b->JumpAttackIgnoreOther(false);
    }
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero()))
        skeleton->state().onComplete.remove(this, &JumpingAttackHeroAction::OnComplete);
}

// The skill.

void SkillHeroAction::StartAction(StateControllerFsm&) {
    idSkill = flags().GetIdSkillChoose();
    skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(idSkill);
    // With skill left null, Act and OnComplete do nothing, and no listener or immortality is set.
    if (!skill) {
        // The slot map only holds the hero's own skills; a request without one is dropped.
        engine::Log::warning("hero ", hero().idHero, " cast unknown skill ", idSkill);
        flags().FinishSkill();
        return;
    }
    // The figures, among them the Duration that Act checks, depend on the level stored in the
    // player's save.
    skillData = skill->GetSkillDataByLevel(PlayerPrefManager::GetLevelSkill(skill->ID));
    const bool played = hero().aniController->PlayAnim(skill->animName, skill->TypeSkill == SKILL_TYPE::LASTING, true);
    PlaySound(skill->indexSkill);
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) skeleton->state().onComplete.add(this, &SkillHeroAction::OnComplete);
    timeStart = engine::Time::time();
    // Must be set before the FinishSkill below, which arranges its removal; the other way round
    // the hero could stay immortal.
    flags().isImmortal = true;
    // An INSTANT skill ends with its animation, so without one it ends here. A LASTING skill is
    // left to the timer in Act.
    if (!played && skill->TypeSkill == SKILL_TYPE::INSTANT) FinishSkill();
}

void SkillHeroAction::PlaySound(int indexSkill) {
    if (hero().soundController) hero().soundController->PlaySkill(indexSkill);
}

void SkillHeroAction::Act(StateControllerFsm&) {
    // The duration limits every type of skill: started at 10 s with a Duration of 2, it is
    // finished by the first step at 12 s or later. An INSTANT skill may end sooner through
    // OnComplete.
    if (skill && engine::Time::time() - timeStart >= skillData.Duration) FinishSkill();
}

void SkillHeroAction::OnComplete(engine::TrackEntry&) {
    if (skill && skill->TypeSkill == SKILL_TYPE::INSTANT) FinishSkill();
}

void SkillHeroAction::FinishSkill() {
    flags().FinishSkill();
    // The protection outlasts the skill by a short wait. An inactive object gets no wait, so the
    // flag is cleared straight away.
    if (object().activeInHierarchy()) startRoutine(DelayImmortal(GameConst::PlayerConst::TIME_IMMORTAL_AFTER_USE_SKILL));
    else flags().isImmortal = false;
}

engine::Routine SkillHeroAction::DelayImmortal(float seconds) {
    // Counts the waits still running, so onDisable can tell whether one was cut off before it
    // cleared the flag.
    ++pendingImmortal_;
    co_await engine::Wait::seconds(seconds);
    --pendingImmortal_;
    flags().isImmortal = false;
}

void SkillHeroAction::onDisable() {
    // The waits die with the object: the hero must not stay immortal.
    if (pendingImmortal_ == 0 || !heroController || !heroController->stateHeroParameter) return;
    pendingImmortal_ = 0;
    flags().isImmortal = false;
}

void SkillHeroAction::EndAction(StateControllerFsm&) {
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) skeleton->state().onComplete.remove(this, &SkillHeroAction::OnComplete);
}

// Death, victory and the appearance.

void DieHeroAction::StartAction(StateControllerFsm&) {
    AbsHeroController& h = hero();
    // The body's collider stays off after this action ends; Appeared turns it on again when the
    // hero revives.
    if (engine::BoxCollider2D* body = h.mBoxs.get()) body->setEnabled(false);
    h.aniController->Die();
    h.ReportDeath();
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreItem(true);
}

void DieHeroAction::EndAction(StateControllerFsm&) {
    if (AbsSkillButtonManager* b = buttons()) b->IgnoreItem(false);
}

void WinHeroAction::StartAction(StateControllerFsm&) {
    if (hero().soundController) hero().soundController->Win();
    hero().aniController->Win();
}

void ReviveHeroAction::StartAction(StateControllerFsm&) {
    AbsHeroController& h = hero();
    // Remembered here and acted on in the first Act.
    appearMissing_ = !h.aniController->Revive();
    // The result is cut to a whole number: with an HpMax of 155 and a share of 0.5 the hero would
    // get 77. The machine also starts in the revive state, so this runs at the opening of a battle
    // too.
    h.heroParameter->AddHp(static_cast<int>(static_cast<float>(h.heroParameter->HpMax) * GameConst::PlayerConst::HP_REVIVE_PERCENT));
    if (engine::SkeletonAnimation* skeleton = Skeleton(h)) {
        skeleton->state().onComplete.add(this, &ReviveHeroAction::OnComplete);
        skeleton->state().onEvent.add(this, &ReviveHeroAction::OnEvent);
    }
    if (AbsSkillButtonManager* b = buttons()) b->ReviveIgnoreOther(true);
    if (AbsHeroColliderController* boxes = h.collController.get()) boxes->ResetBoxCollider();
}

void ReviveHeroAction::Act(StateControllerFsm&) {
    // Without the animation the appearance is over at the first step, once the flags are set.
    if (appearMissing_) Appeared();
}

void ReviveHeroAction::OnEvent(engine::TrackEntry& entry, const engine::Event& e) {
    // Only the appear animation may open the revive box and shake the camera.
    if (entry.animation().name != hero().aniController->appear) return;
    if (e.name == S::START_ATTACK_CHARACTER) {
        Box(hero(), TypeAttackHero::REVIVE, true);
        hero().ShakeCam();
    } else if (e.name == S::END_ATTACK_CHARACTER) {
        Box(hero(), TypeAttackHero::REVIVE, false);
    }
}

void ReviveHeroAction::OnComplete(engine::TrackEntry& entry) {
    if (entry.animation().name == hero().aniController->appear) Appeared();
}

void ReviveHeroAction::Appeared() {
    // Reached from OnComplete or from Act; clearing the mark keeps Act from ending the appearance
    // again on the next step.
    appearMissing_ = false;
    AbsHeroController& h = hero();
    // Closed here as well, in case the animation completed without its end event.
    Box(h, TypeAttackHero::REVIVE, false);
    if (engine::BoxCollider2D* body = h.mBoxs.get()) body->setEnabled(true);
    // The flags are set up anew with the present length of isAttackExtras, before the hero is told
    // that the revive is done.
    flags().InitParameterState(static_cast<int>(flags().isAttackExtras.size()));
    h.ReviveDone();
}

void ReviveHeroAction::EndAction(StateControllerFsm&) {
    if (engine::SkeletonAnimation* skeleton = Skeleton(hero())) {
        skeleton->state().onComplete.remove(this, &ReviveHeroAction::OnComplete);
        skeleton->state().onEvent.remove(this, &ReviveHeroAction::OnEvent);
    }
    if (AbsSkillButtonManager* b = buttons()) b->ReviveIgnoreOther(false);
}
