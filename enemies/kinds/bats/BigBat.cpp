/*
 * Gives the big bat its two special actions, a bobbing flight and a shot timed by an animation,
 * and leaves the rest to the common enemy actions. The flight adds a vertical bob to the base walk
 * each time it moves. The attack starts its animation and then waits: an animation event fires the
 * shots, and the animation's completion clears isAttack. Its listeners are added at the start and
 * have to be removed at the end, under the same key.
 */
#include "enemies/kinds/bats/BigBat.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void BigBatEnemyController::InitFistOther() { UseStateController<BigBatStateController>(*this); }

void BigBatStateController::InitAction() {
    idleAction = &AddPart<IdleEnemyAction>();
    appearAction = &AddPart<AppearEnemyAction>();
    attackAction = &AddPart<AttackBigBatAction>();
    movingAction = &AddPart<MoveBigBatAction>();
    takeDamagedAction = &AddPart<TakeDamagedEnemyAction>();
    movingBackwardAction = &AddPart<MovingBackwardEnemyAction>();
    dieAction = &AddPart<DieEnemyAction>();
}

// Moving

void MoveBigBatAction::Init(StateControllerFsm& controller) {
    MovingEnemyAction::Init(controller);
    if (enemyController) yStart = enemyController->mTrans().position().y;
    tempPosHero = {};
    directionVertical = 1;
}

void MoveBigBatAction::StartAction(StateControllerFsm& controller) {
    MovingEnemyAction::StartAction(controller);
    if (!enemyController) return;
    yStart = enemyController->mTrans().position().y;
    RandomVertical();
}

// Flips the direction and picks a height on that side of yStart. With yStart 2 and a last
// direction of 1, the bat now sinks to somewhere between 1.7 and 2.
void MoveBigBatAction::RandomVertical() {
    const int last = directionVertical;
    directionVertical = -last;
    yTarget = yStart + (last == -1 ? engine::Random::range(0.f, kBob) : engine::Random::range(-kBob, 0.f));
}

void MoveBigBatAction::Moving() {
    MovingEnemyAction::Moving();
    if (!enemyController) return;
    engine::Vec3 p = enemyController->mTrans().position();
    p.y += enemyController->enemyParameter->MoveSpeed() * static_cast<float>(directionVertical) * engine::Time::deltaTime();
    enemyController->mTrans().setPosition(p);
    // The bob turns only after passing its target, so it can overshoot by up to one frame's step.
    // The next target is again measured from yStart, so overshoots don't add up to a drift.
    if ((directionVertical < 0 && p.y < yTarget) || (directionVertical > 0 && p.y > yTarget)) RandomVertical();
}

// Attack

void AttackBigBatAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation();
    if (anim) {
        anim->state().onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) { HandleEvent(e, ev); });
        anim->state().onComplete.add(this, [this](engine::TrackEntry& e) { HandEndAttack(e); });
    }
    if (!anim || !enemyController->aniController->Attack()) {
        engine::Log::warning("big bat: no \"attack\" animation; the attack is skipped");
        Flags().isAttack = false;
    }
}

void AttackBigBatAction::HandleEvent(engine::TrackEntry& entry, const engine::Event& event) {
    // Other animations and other events reach this listener too, and they must not fire a shot.
    if (entry.animationName() != "attack" || event.name != "attack") return;
    if (AbsAttackEnemyController* clock = enemyController->attackController.get()) clock->Shoot();
}

void AttackBigBatAction::HandEndAttack(engine::TrackEntry& entry) {
    if (entry.animationName() == "attack") Flags().isAttack = false;
}

void AttackBigBatAction::EndAction(StateControllerFsm&) {
    if (!enemyController) return;
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.remove(this);
        anim->state().onComplete.remove(this);
    }
}
