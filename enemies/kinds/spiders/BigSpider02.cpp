/*
 * Runs a spider that hangs on a thread, from its descent into view through alternating shots and
 * height changes. The controller installs a state controller whose slots hold the spider's own
 * appear, move, attack and idle parts beside the common ones. An action reports its end by
 * clearing its flag (isAppear, isMove or isAttack) from a tween, an animation callback or a timed
 * routine, and the decisions read those flags. Each path through an action therefore has to clear
 * its flag, or the spider stays in that state. The tweens act on the root's y, so an old one is
 * killed before a new one starts.
 */
#include "enemies/kinds/spiders/BigSpider02.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/core/EnemyWait.h"
#include "enemies/fsm/EnemyDecisions.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/kinds/spiders/RopeSpider.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

using C = AbsEnemyStateController;

namespace {

// Gives null for a null enemy or one of another kind; GetTarget() copes with that null.
BigSpider02EnemyController* Spider(AbsEnemyController* enemy) { return dynamic_cast<BigSpider02EnemyController*>(enemy); }

engine::SkeletonAnimation* Skeleton(const AbsEnemyController* enemy) {
    return enemy && enemy->interfaceController ? enemy->interfaceController->SkelAnimation() : nullptr;
}

} // namespace

// attackController is used without a test, so it must exist by the time this runs.
void BigSpider02EnemyController::InitFistOther() {
    UseStateController<BigSpider02StateController>(*this);
    attackController->InitAttackCondion(std::make_unique<AlwaysAttackCondision>());
}

void BigSpider02EnemyController::Init(const EnemyData& data, WaveController& wave, std::vector<std::string> stonesToDrop) {
    engine::Tweens::killAll(&mTrans());
    AbsEnemyController::Init(data, wave, std::move(stonesToDrop));
    // Read after the common set-up, so the thread hangs from the position that leaves. A spawn at
    // y 4 fixes the upper end at y 6, and it stays there while the body moves.
    const engine::Vec3 p = mTrans().position();
    if (RopeSpider* rope = ropeSpider.get()) rope->Init(p.x, p.y + POSITION_START_OFFSET_ROPE_Y, p.z);
}

void BigSpider02EnemyController::UpdateState() {
    AbsEnemyController::UpdateState();
    if (RopeSpider* rope = ropeSpider.get()) rope->UpdateFrame();
}

// Wiring

void BigSpider02StateController::InitDecision() {
    AbsEnemyStateController::InitDecision();
    // Set after the base call, so this decision is the one left in the slot whatever the base put
    // there.
    movingDecision = &AddPart<MovingBigSpider02Decision>();
}

void BigSpider02StateController::InitAction() {
    idleAction = &AddPart<IdleEnemyAction>();
    appearAction = &AddPart<AppearBigSpider02Action>();
    attackAction = &AddPart<AttackBigSpider02Action>();
    movingAction = &AddPart<MoveBigSpider02Action>();
    takeDamagedAction = &AddPart<TakeDamagedEnemyAction>();
    movingBackwardAction = &AddPart<MovingBackwardEnemyAction>();
    dieAction = &AddPart<DieEnemyAction>();
}

void BigSpider02StateController::InitState() {
    idleState = &object().addComponent<IdleBigSpider02State>();
    appearState = &object().addComponent<AppearEnemyState>();
    attackState = &object().addComponent<AttackEnemyState>();
    movingState = &object().addComponent<MovingEnemyState>();
    takeDamagedState = &object().addComponent<TakeDamagedEnemyState>();
    dieState = &object().addComponent<DieEnemyState>();
    // Comes last, once the six state slots are filled.
    InitStates();
}

void IdleBigSpider02State::InitAction() { AddActions({&C::idleAction}); }
void IdleBigSpider02State::InitTransition() {
    AddRows({{&C::dieDecision, &C::dieState},
             {&C::takedamagedDecision, &C::takeDamagedState},
             {&C::attackDecision, &C::attackState}});
}

// Lets the move begin once the attack flag is clear; without state parameters it refuses.
bool MovingBigSpider02Decision::Decide(StateControllerFsm&) { return statePara && !statePara->IsAttack(); }

// Appearing

void AppearBigSpider02Action::Init(StateControllerFsm& controller) {
    // The base call goes first, because the lines below read enemyController.
    AbsEnemyAction::Init(controller);
    if (!bigSpiderController) bigSpiderController = Spider(enemyController);
    timeAniTransform = enemyController ? enemyController->aniController->GetTimeAni(ANI_TRANSFORM) : 0.f;
}

void AppearBigSpider02Action::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    enemyController->aniController->Appear();
    startRoutine(Ficker());
    MovingAppear();
}

// Has no end of its own: white and black take turns every 0.2 s, a full cycle in 0.4 s, until
// EndAction() stops the routines.
engine::Routine AppearBigSpider02Action::Ficker() {
    InterfaceEnemyController* look = enemyController->interfaceController.get();
    for (bool white = true;; white = !white) {
        if (look) look->ChangeColorEnemy(white ? engine::Color::white() : engine::Color::black());
        co_await engine::Wait::seconds(kFlicker);
    }
}

void AppearBigSpider02Action::MovingAppear() {
    engine::Transform& root = enemyController->mTrans();
    engine::Tweens::killAll(&root);
    // The -1 is relative to the height at the start, so a spawn at y 4.5 settles at 3.5. The ease
    // backs up a little before the drop and overshoots before it settles.
    enemyController->Track(engine::Tweens::moveY(root, -1.f, 1.f)
                               .setRelative()
                               .setSpeedBased()
                               .setEase(engine::Ease::InOutBack)
                               .onComplete([this] {
                                   enemyController->aniController->PlayAnim(ANI_TRANSFORM, false);
                                   // The end is timed by the length read in Init(), not by a
                                   // completion event, so it does not depend on what PlayAnim
                                   // returns.
                                   startRoutine(DelayEndTransform());
                               }));
}

engine::Routine AppearBigSpider02Action::DelayEndTransform() {
    co_await EnemyWait(*enemyController, timeAniTransform);
    Flags().isAppear = false;
}

void AppearBigSpider02Action::EndAction(StateControllerFsm&) {
    // Stops the endless flicker and a pending DelayEndTransform(); the colour is then set to black
    // because the flicker may have stopped on white.
    stopAllRoutines();
    if (enemyController) enemyController->interfaceController->ChangeColorEnemy(engine::Color::black());
}

// Moving between the heights

void MoveBigSpider02Action::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    if (!bigSpiderController) bigSpiderController = Spider(enemyController);
}

// Call it once per move, since each call flips the side. With pos at Bottom it returns 3.5 give or
// take 0.2, so 3.3 to 3.7, and sets Top; the next call returns 1.8 to 2.2. A new object starts at
// Bottom, so its first move aims high.
float MoveBigSpider02Action::GetTarget() {
    float height = 0.f;
    float spread = 0.2f;
    if (const BigSpider02EnemyController* spider = bigSpiderController) {
        height = pos == PositionBigSpider02::Bottom ? spider->POSITION_BIG_SPIDER_02_Y_TOP : spider->POSITION_BIG_SPIDER_02_Y_BOTTOM;
        spread = spider->POSITION_BIG_SPIDER_02_OFFSET;
    }
    pos = pos == PositionBigSpider02::Bottom ? PositionBigSpider02::Top : PositionBigSpider02::Bottom;
    return height + engine::Random::range(-spread, spread);
}

void MoveBigSpider02Action::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    enemyController->aniController->Move();
    engine::Transform& root = enemyController->mTrans();
    engine::Tweens::killAll(&root);
    // Speed based, so the time follows the distance: from 2 to 3.5 at 3 units per second takes 0.5
    // s.
    enemyController->Track(engine::Tweens::moveY(root, GetTarget(), enemyController->enemyParameter->MoveSpeed())
                               .setSpeedBased()
                               .setEase(engine::Ease::OutBack)
                               .onComplete([this] { Flags().isMove = false; }));
}

// Attacking

void AttackBigSpider02Action::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    // A reset still pending from the last attack (or the last life) must not end this one.
    stopAllRoutines();
    shot_ = false;
    engine::SkeletonAnimation* anim = Skeleton(enemyController);
    if (anim) {
        // Listens before the animation starts, so none of its events is missed. `this` is the key
        // by which EndAction() removes both handlers.
        anim->state().onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) { HandleEvent(e, ev); });
        anim->state().onComplete.add(this, [this](engine::TrackEntry& e) { HandleComplete(e); });
    }
    if (!anim || !enemyController->aniController->Attack()) {
        engine::Log::warning("big spider 02: no \"attack\" animation; the attack is skipped");
        Flags().isAttack = false;
    }
}

void AttackBigSpider02Action::HandleEvent(engine::TrackEntry& entry, const engine::Event& event) {
    if (entry.animationName() != "attack" || event.name != "attack") return;
    shot_ = true;
    if (AbsAttackEnemyController* clock = enemyController->attackController.get()) clock->Shoot();
    startRoutine(I_ResetAttack());
}

void AttackBigSpider02Action::HandleComplete(engine::TrackEntry& entry) {
    // With the shot fired, the timed reset owns the end, and an animation that finishes earlier
    // must not cut that wait short.
    if (entry.animationName() == "attack" && !shot_) Flags().isAttack = false;
}

engine::Routine AttackBigSpider02Action::I_ResetAttack() {
    // Counted from the event, not from the animation's end: an event at 0.4 s ends the attack at
    // 1.4 s.
    co_await EnemyWait(*enemyController, kResetAttack);
    Flags().isAttack = false;
}

void AttackBigSpider02Action::EndAction(StateControllerFsm&) {
    if (engine::SkeletonAnimation* anim = Skeleton(enemyController)) {
        // Without the removal, the next start would add to handlers still listening, and other
        // states' animations would keep reaching them.
        anim->state().onEvent.remove(this);
        anim->state().onComplete.remove(this);
    }
}
