/*
 * Runs the giant worm's attack as a timed cycle nested inside a single state of the enemy state
 * machine. The state controller creates the actions, and AttackGiantWormState collects them: one
 * advances the cycle, one answers skeleton events, one keeps the facing up to date. The cycle
 * itself plays clips, moves the worm and closes its body; opening the body, switching the strike's
 * hit box and firing the spit wait for events inside the clips. A dead hero halts the cycle at its
 * idle, and REVIVE_HERO starts it again.
 */
#include "enemies/kinds/worm/GiantWorm.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/fsm/EnemyDecisions.h"
#include "enemies/fsm/EnemyStates.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/AbsHealthBar.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/events/EventDispatcher.h"

#include <memory>

using C = AbsEnemyStateController;
using S = AttackGiantWormAction::StateGianWorm;

namespace {

// Disabling the collider is what makes the worm unhittable while it is underground; a worm without
// one is left as it is.
void SetBody(AbsEnemyController& worm, bool enabled) {
    if (engine::BoxCollider2D* body = worm.mBoxs.get()) body->setEnabled(enabled);
}

void SetHpBar(AbsEnemyController& worm, bool shown) {
    if (AbsHealthBar* bar = worm.interfaceController->healthBar.get()) bar->SetStateHpBar(shown);
}

} // namespace

void GiantWormController::InitFistOther() {
    UseStateController<GiantWormStateController>(*this);
    // No state of the worm reacts to the clock: the cycle attacks on its own time.
    attackController->InitAttackCondion(std::make_unique<AlwaysAttackCondision>());
}

// The state machine

void GiantWormStateController::StartState() {
    if (StateFsm* last = currentState.get(); last && last->isStartState) last->EndState();
    if (AbsEnemyState* attack = attackState.get()) EnterFirstState(*attack);
}

void GiantWormStateController::InitState() {
    attackState = &object().addComponent<AttackGiantWormState>();
    dieState = &object().addComponent<DieEnemyState>();
    InitStates();
}

void GiantWormStateController::InitAction() {
    attackAction = &AddPart<AttackGiantWormAction>();
    dieAction = &AddPart<DieEnemyAction>();
    attackEventAction = &AddPart<EventAttackGiantWormAction>();
    directionAction = &AddPart<DirectionGiantWormAction>();
}

void GiantWormStateController::InitDecision() {
    dieDecision = &AddPart<DieEnemyDecision>();
    attackDecision = &AddPart<AttackEnemyDecision>();
}

void AttackGiantWormState::InitAction() {
    // The actions come from the controller's own refs, so its InitAction must have filled them
    // before this runs. An empty ref is skipped, and under another kind of controller the state
    // gets no actions here.
    if (auto* worm = dynamic_cast<GiantWormStateController*>(enemyStateController)) {
        for (AbsEnemyAction* action : {worm->attackEventAction.get(), worm->attackAction.get(), worm->directionAction.get()}) {
            if (action) actions.emplace_back(action);
        }
    }
}

// Death is the only way out listed here. The steps of the cycle are not states of this machine, so
// they need no rows.
void AttackGiantWormState::InitTransition() { AddRows({{&C::dieDecision, &C::dieState}}); }

// The cycle

void AttackGiantWormAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    if (!enemyController) return;
    // The clip lengths become the time limits of ATTACK1 and ATTACK2. The aniController must have
    // its skeleton by now, since GetTimeAni returns 0 without one and the lengths are not read
    // again.
    timeSkill1 = enemyController->aniController->GetTimeAni("skill1");
    timeSkill2 = enemyController->aniController->GetTimeAni("skill2");
    posEnemy = {};
}

void AttackGiantWormAction::onDestroy() {
    // Asking HasInstance first keeps teardown from calling Instance() when the dispatcher is
    // already gone.
    if (listening_ && EventDispatcher::HasInstance()) {
        EventDispatcher::Instance().RemoveListener(EventID::REVIVE_HERO, this, &AttackGiantWormAction::OnReviveHero);
    }
}

void AttackGiantWormAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    // A worm that died halted under the ground would come back halted, and unhittable.
    isInterrupt = false;
    // Once, on this scene's dispatcher: a pooled worm may outlive the scene it was made in.
    EventDispatcher& events = EventDispatcher::Instance();
    events.RemoveListener(EventID::REVIVE_HERO, this, &AttackGiantWormAction::OnReviveHero);
    events.RegisterListener(EventID::REVIVE_HERO, this, &AttackGiantWormAction::OnReviveHero);
    listening_ = true;
    InitStateAttack();
    baseTime = engine::Time::time();
    // The body stays closed while the worm surfaces, until the "attack" event of "skill1" opens
    // it.
    SetBody(*enemyController, false);
    enemyController->interfaceController->ChangeColorEnemy(engine::Color::black());
}

void AttackGiantWormAction::Act(StateControllerFsm&) {
    // The machine is fed the seconds since baseTime, not a frame delta. While halted it is not
    // advanced at all.
    if (!isInterrupt) fsm.Process(engine::Time::time() - baseTime);
}

// One lap lasts 0.5 + skill1 + 3 + skill2 + 2 seconds. With clips of 1 s and 1.5 s that is 8 s:
// strike at 0.5, idle at 1.5, spit at 4.5, sinking at 6, surfacing again at 8. END_STATE has no
// time limit; entering it rebuilds the table for the next lap and leaves baseTime alone.
void AttackGiantWormAction::InitStateAttack() {
    fsm.ClearState();
    fsm.Add(S::APPEAR).Expires(kAppearTime).GoesTo(S::ATTACK1).OnEnter([this] { OnEnterAppear(); });
    fsm.Add(S::ATTACK1).Expires(timeSkill1).GoesTo(S::IDLE).OnEnter([this] { OnEnterAttack1(); });
    fsm.Add(S::IDLE).Expires(TIME_DELAY_TO_ATTACK2).GoesTo(S::ATTACK2).OnEnter([this] { OnEnterIdle(); });
    fsm.Add(S::ATTACK2).Expires(timeSkill2).GoesTo(S::HIDE).OnEnter([this] { OnEnterAttack2(); });
    fsm.Add(S::HIDE).Expires(kHideTime).GoesTo(S::END_STATE).OnEnter([this] { OnEnterHide(); });
    fsm.Add(S::END_STATE).OnEnter([this] { InitStateAttack(); });
    fsm.SetCurrentState(S::APPEAR);
}

void AttackGiantWormAction::OnEnterAppear() { enemyController->aniController->PlayAnim("appear", false); }

void AttackGiantWormAction::OnEnterAttack1() {
    enemyController->aniController->PlayAnim("skill1", false);
    // Up through the ground right under the hero.
    posEnemy = {enemyController->HeroPosition().x, enemyController->mTrans().position().y, 0.f};
    // Only x follows the hero, and it is read once as the strike begins, so the worm does not
    // track a hero who moves on. With the hero at x 3.2 and the worm at (-1, -1.22), it lands at
    // (3.2, -1.22, 0).
    enemyController->mTrans().setPosition(posEnemy);
}

void AttackGiantWormAction::OnEnterIdle() {
    enemyController->aniController->Idle();
    CheckInterruptState();
}

// Called only on entering the idle, so a hero who dies in another step does not stop the worm
// until the next idle. The worm is sunk by hand because the cleared table no longer leads to HIDE.
void AttackGiantWormAction::CheckInterruptState() {
    if (!enemyController->HeroDead()) return;
    OnEnterHide();
    fsm.ClearState();
    isInterrupt = true;
}

void AttackGiantWormAction::OnEnterAttack2() { enemyController->aniController->PlayAnim("skill2", false); }

// Body and bar go at the start of the sinking, not its end, so the worm cannot be hit during the 2
// seconds of HIDE.
void AttackGiantWormAction::OnEnterHide() {
    enemyController->aniController->PlayAnim("hide", false);
    SetBody(*enemyController, false);
    SetHpBar(*enemyController, false);
}

// A worm that is not halted ignores the revive, so a running cycle is not thrown back to
// surfacing.
void AttackGiantWormAction::OnReviveHero(const std::any&) {
    if (!isInterrupt) return;
    InitStateAttack();
    // Without a new base the elapsed time would include the whole halt.
    baseTime = engine::Time::time();
    isInterrupt = false;
}

// Strike and spit

void EventAttackGiantWormAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.add(this, &EventAttackGiantWormAction::HandleEvent);
    }
}

// Pairs with StartAction: the handler must come off here, because a pooled worm starts again on
// the same skeleton and would add it a second time.
void EventAttackGiantWormAction::EndAction(StateControllerFsm&) {
    if (!enemyController) return;
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.remove(this, &EventAttackGiantWormAction::HandleEvent);
    }
}

// Clip and event name are tested together because both clips send "attack": in "skill1" it means
// the strike, in "skill2" the spit. Other combinations do nothing.
void EventAttackGiantWormAction::HandleEvent(engine::TrackEntry& entry, const engine::Event& event) {
    AbsEnemyController& worm = *enemyController;
    const std::string& animation = entry.animationName();
    if (animation == "skill1" && event.name == "attack") {
        SetBody(worm, true);
        // Sinking hid the bar, so a wounded worm gets it back here: at 80 of 100 health it shows,
        // at 100 of 100 it stays hidden until a hit.
        if (worm.enemyParameter->HpCurrent < worm.enemyParameter->HpMax()) SetHpBar(worm, true);
        worm.colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, true);
    } else if (animation == "skill1" && event.name == "end_attack") {
        // Only the hit box closes; the body stays open through idle and spit until OnEnterHide.
        worm.colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
    } else if (animation == "skill2" && event.name == "attack") {
        worm.attackController->Shoot(0);
    }
}

// Does not look at the cycle's step, so the facing check also runs underground and while the cycle
// is halted.
void DirectionGiantWormAction::Act(StateControllerFsm&) {
    if (enemyController) enemyController->CheckAndChangeDirection();
}
