/*
 * Gives the big skeleton an attack that is either a strike on the spot or a charge that ends in a
 * strike. Two actions of the attack state share the work. AttackBigSkeletonAction picks the type
 * at the start, listens to the animation and opens and closes the hit box, while
 * MovingAttack2BigSkeletonAction moves the body only if the charge was picked. When the charge
 * ends it hands back through PlayStrike, and the end of that last strike clears isAttack.
 */
#include "enemies/kinds/skeletons/BigSkeleton.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <memory>

using C = AbsEnemyStateController;

void BigSkeletonController::InitFistOther() {
    UseStateController<BigSkeletonStateController>(*this);
    // Distance is weighed later, in GetTypeAttack, where it chooses the kind of attack.
    attackController->InitAttackCondion(std::make_unique<AlwaysAttackCondision>());
}

// The views point at string literals, so they stay valid for callers to keep.
std::string_view AnimationName(TYPE_ATTACK_BIG_SKELETON type) {
    switch (type) {
    case TYPE_ATTACK_BIG_SKELETON::attack1: return "attack1";
    case TYPE_ATTACK_BIG_SKELETON::attack2: return "attack2";
    case TYPE_ATTACK_BIG_SKELETON::attack3: return "attack3";
    }
    return "attack1";
}

// Creates the full set without the base InitState, since the attack state has to be the one that
// also carries the charge.
void BigSkeletonStateController::InitState() {
    idleState = &object().addComponent<IdleEnemyState>();
    appearState = &object().addComponent<AppearEnemyState>();
    attackState = &object().addComponent<AttackBigSkeletonState>();
    movingState = &object().addComponent<MovingEnemyState>();
    takeDamagedState = &object().addComponent<TakeDamagedEnemyState>();
    dieState = &object().addComponent<DieEnemyState>();
    InitStates();
}

void BigSkeletonStateController::InitAction() {
    AbsEnemyStateController::InitAction();
    attackAction = &AddPart<AttackBigSkeletonAction>();
}

void AttackBigSkeletonState::InitAction() {
    AbsEnemyAction* charge = nullptr;
    if (enemyStateController) {
        auto& part = object().addComponent<MovingAttack2BigSkeletonAction>();
        // The charge is not one of the state controller's own parts, so it is created and
        // initialised here by hand.
        part.Init(*enemyStateController);
        charge = &part;
    }
    AddActions({&C::attackAction, &C::movingBackwardAction});
    // Listed after attackAction, because the charge's StartAction reads the type which that
    // action's StartAction picks.
    if (charge) actions.emplace_back(charge);
}

// The strike or the charge

TYPE_ATTACK_BIG_SKELETON AttackBigSkeletonAction::GetTypeAttack() const {
    const float range = enemyController->enemyConstant ? enemyController->enemyConstant->RangeAttackX() : 0.f;
    // With a range of 3, a hero at 2.9 gets the strike and one at 3 the charge. Without
    // enemyConstant the range is 0, which picks the charge.
    return enemyController->GetDistanceToHeroX() < range ? TYPE_ATTACK_BIG_SKELETON::attack1 : TYPE_ATTACK_BIG_SKELETON::attack2;
}

void AttackBigSkeletonAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    typeAttack = GetTypeAttack();
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.add(this, &AttackBigSkeletonAction::OnHandlerEventAttack);
        anim->state().onComplete.add(this, &AttackBigSkeletonAction::HandleCompleteAttack);
    }
    if (typeAttack == TYPE_ATTACK_BIG_SKELETON::attack1) PlayStrike(typeAttack);
    else enemyController->aniController->PlayAnim(AnimationName(typeAttack), false);
}

// Used both for the opening attack1 and for the attack3 that closes a charge. Clearing isAttack on
// failure stands in for the completion that would never come.
void AttackBigSkeletonAction::PlayStrike(TYPE_ATTACK_BIG_SKELETON type) {
    if (enemyController->aniController->PlayAnim(AnimationName(type), false)) return;
    // Nothing would ever end this attack.
    engine::Log::warning("big skeleton: no \"", AnimationName(type), "\" animation; the attack is skipped");
    Flags().isAttack = false;
}

// attack2 is left out on purpose of the test: its completions during a charge must not clear
// isAttack, and its events must not open the hit box.
bool AttackBigSkeletonAction::IsStrike(std::string_view animation) {
    return animation == AnimationName(TYPE_ATTACK_BIG_SKELETON::attack1) ||
           animation == AnimationName(TYPE_ATTACK_BIG_SKELETON::attack3);
}

void AttackBigSkeletonAction::OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event) {
    if (event.name == "attack" && IsStrike(entry.animationName())) {
        enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, true);
    }
}

void AttackBigSkeletonAction::HandleCompleteAttack(engine::TrackEntry& entry) {
    if (!IsStrike(entry.animationName())) return;
    Flags().isAttack = false;
    enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
}

void AttackBigSkeletonAction::EndAction(StateControllerFsm&) {
    if (!enemyController) return;
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.remove(this, &AttackBigSkeletonAction::OnHandlerEventAttack);
        anim->state().onComplete.remove(this, &AttackBigSkeletonAction::HandleCompleteAttack);
    }
    // A strike cut short never completes, so the hit box has to be closed here too.
    enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
}

// The charge

void MovingAttack2BigSkeletonAction::InitParameter() {
    m_nameAniAttack = AnimationName(TYPE_ATTACK_BIG_SKELETON::attack2);
    m_speedMovingAttack = enemyController->enemyParameter->MoveSpeed() * kChargeFactor;
    m_rangleAttack = enemyController->enemyConstant ? enemyController->enemyConstant->RangeAttackX() : 0.f;
    // Stays null if the controller's attack action is of another type; StartAction then leaves
    // canMove false and there is no charge.
    attackAction = stateController ? dynamic_cast<AttackBigSkeletonAction*>(stateController->attackAction.get()) : nullptr;
}

void MovingAttack2BigSkeletonAction::StartAction(StateControllerFsm& controller) {
    if (!enemyController) return;
    MovingAttackEnemyAction::StartAction(controller);
    // Remembered so that Act can tell when the hero has ended up on the other side.
    directionStartAttack2 = enemyController->GetDirectionEnemy();
    canMove = attackAction && attackAction->TypeAttack() == TYPE_ATTACK_BIG_SKELETON::attack2;
    if (!canMove) return;
    // It charges at the hero: facing away from it, the charge would only end at a border.
    enemyController->ChangeDirection(directionStartAttack2);
    enemyController->aniController->PlayAnim(m_nameAniAttack, true);
}

void MovingAttack2BigSkeletonAction::Act(StateControllerFsm& controller) {
    if (!enemyController || !canMove || !attackAction || attackAction->TypeAttack() != TYPE_ATTACK_BIG_SKELETON::attack2) {
        return;
    }
    // The charge ends once the skeleton has passed the hero or has come within strike range,
    // whichever is first.
    if (enemyController->GetDirectionEnemy() != directionStartAttack2 || enemyController->GetDistanceToHeroV3() < m_rangleAttack) {
        EndCharge();
        return;
    }
    const float before = enemyController->mTrans().position().x;
    MovingAttackEnemyAction::Act(controller);
    // Standing still counts as being held only if a step was due. A frame with zero delta time
    // leaves x unchanged as well, and must not end the charge.
    const bool stepped = m_speedMovingAttack > 0.f && engine::Time::deltaTime() > 0.f;
    if (stepped && enemyController->mTrans().position().x == before) EndCharge(); // held at a border
}

void MovingAttack2BigSkeletonAction::EndCharge() {
    // With canMove down, Act returns early while attack3 plays, so the body stays put and the
    // closing strike is started only once per charge. Act has already checked that attackAction is
    // set.
    canMove = false;
    attackAction->PlayStrike(TYPE_ATTACK_BIG_SKELETON::attack3);
}
