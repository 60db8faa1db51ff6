/*
 * Makes the big hand slide into place when it gets its data, then keeps it there: its moving
 * decision is replaced by one that is never true, and its idle only plays the animation.
 */
#include "enemies/kinds/skeletons/BigHandSkeleton.h"

#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void BigHandSkeletonController::InitFistOther() {
    UseStateController<BigHandStateController>(*this);
}

void BigHandSkeletonController::InitData(const EnemyData& data, WaveController& wave, std::vector<std::string> stonesToDrop) {
    AbsEnemyController::InitData(data, wave, std::move(stonesToDrop));
    const float x = mTrans().position().x;
    // The slide starts behind the spawn point and ends on it. A hand at x 10 with direction 1 is
    // put at 7 and slides to 10; with direction -1 it starts at 13.
    const float from = GetDirectionEnemy() == 1 ? x - kSlideDistance : x + kSlideDistance;
    // A slide the last life left running would fight this one.
    engine::Tweens::killAll(&mTrans());
    engine::Vec3 start = mTrans().position();
    start.x = from;
    mTrans().setPosition(start);
    Track(engine::Tweens::moveX(mTrans(), x, kSlideTime).from(from));
}

void BigHandStateController::InitAction() {
    AbsEnemyStateController::InitAction();
    idleAction = &AddPart<IdleHandSkeletonAction>();
}

void BigHandStateController::InitDecision() {
    AbsEnemyStateController::InitDecision();
    movingDecision = &AddPart<MovingHandSkeletonDecision>();
}

void IdleHandSkeletonAction::StartAction(StateControllerFsm&) {
    if (enemyController) enemyController->aniController->Idle();
}
