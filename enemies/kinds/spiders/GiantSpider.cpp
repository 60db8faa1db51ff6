/*
 * Gives the giant spider a near lunge and a far shot. The attack clock decides when to attack and
 * raises the attack flag; the attack action then measures the distance again and picks "skill1" or
 * "skill2". Animation events open and close the hit box or fire the shots, and the animation's
 * completion clears the flag. A separate move action, added to the attack state, carries the body
 * forward during the lunge.
 */
#include "enemies/kinds/spiders/GiantSpider.h"

#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

void GiantSpiderEnemyController::InitFistOther() {
    UseStateController<GiantSpiderStateController>(*this);
    attackController->InitAttackCondion(std::make_unique<AlwaysAttackCondision>());
}

namespace {

// The limit is strict: with a RangeAttackX of 2, a hero at exactly 2 is far. Missing constants
// count as far too. The clock and GetTypeAttack() share this test but run it at different moments,
// so an attack timed as far can still play as a lunge if the hero steps in between.
bool HeroNear(const AbsEnemyController& enemy) {
    return enemy.enemyConstant && enemy.GetDistanceToHeroX() < enemy.enemyConstant->RangeAttackX();
}

engine::SkeletonAnimation* Skeleton(const AbsEnemyController* enemy) {
    return enemy && enemy->interfaceController ? enemy->interfaceController->SkelAnimation() : nullptr;
}

} // namespace

void AttackGiantSpiderController::UpdateFrame() {
    if (!enemyController) return;
    if (HeroNear(*enemyController)) {
        AbsAttackEnemyController::UpdateFrame();
        return;
    }
    StateParameterEnemy& flags = *enemyController->stateEnemyParameter;
    // The far clock: after an attack stamped at 10 s the next can come at 14 s, provided the hero
    // lives, the flags allow attacks and CanAttack() agrees.
    if (engine::Time::time() - timeLastAttack >= GiantSpiderEnemyController::ATTACK_TIME_FAR &&
        !enemyController->HeroDead() && !flags.IgnoreAttack() && CanAttack()) {
        // Stamped when the attack is asked for, so the 4 s run from start to start and include the
        // animation.
        timeLastAttack = engine::Time::time();
        flags.SetIsAttack(true);
    }
}

void GiantSpiderStateController::InitAction() {
    idleAction = &AddPart<IdleEnemyAction>();
    appearAction = &AddPart<AppearEnemyAction>();
    // The attack is the one action here that is the giant spider's own; the other six are the
    // common ones.
    attackAction = &AddPart<AttackGiantSpiderAction>();
    movingAction = &AddPart<MovingEnemyAction>();
    takeDamagedAction = &AddPart<TakeDamagedEnemyAction>();
    movingBackwardAction = &AddPart<MovingBackwardEnemyAction>();
    dieAction = &AddPart<DieEnemyAction>();
}

void GiantSpiderStateController::InitState() {
    idleState = &object().addComponent<IdleEnemyState>();
    appearState = &object().addComponent<AppearEnemyState>();
    attackState = &object().addComponent<AttackGiantSpiderState>();
    movingState = &object().addComponent<MovingEnemyState>();
    takeDamagedState = &object().addComponent<TakeDamagedEnemyState>();
    dieState = &object().addComponent<DieEnemyState>();
    InitStates();
}

void AttackGiantSpiderState::InitAction() {
    using C = AbsEnemyStateController;
    AddActions({&C::attackAction, &C::movingBackwardAction});
    auto& lunge = object().addComponent<MoveAttackGiantSpiderAction>();
    // The lunge has no slot in the state controller, so it is initialised by hand and put on the
    // action list directly, after the attack and the recoil.
    if (StateControllerFsm* controller = fsmController()) lunge.Init(*controller);
    actions.emplace_back(&lunge);
}

void MoveAttackGiantSpiderAction::InitParameter() {
    // Must be the name AttackGiantSpiderAction plays for ATTACK_1, or the lunge would not move
    // with its animation. At 10 units per second, a window of 0.2 s covers 2 units.
    m_nameAniAttack = "skill1";
    m_speedMovingAttack = GiantSpiderEnemyController::SPEED_MOVE_ATTACK;
}

TYPE_ATTACK_GIANT_SPIDER AttackGiantSpiderAction::GetTypeAttack() const {
    return HeroNear(*enemyController) ? TYPE_ATTACK_GIANT_SPIDER::ATTACK_1 : TYPE_ATTACK_GIANT_SPIDER::ATTACK_2;
}

void AttackGiantSpiderAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    // Chosen once per attack; a hero who crosses the limit later does not change it.
    // GetTypeAttack() uses enemyController untested, so the null check above must stay first.
    typeAttack = GetTypeAttack();
    engine::SkeletonAnimation* anim = Skeleton(enemyController);
    if (anim) {
        anim->state().onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) { OnHandlerEventAttack(e, ev); });
        anim->state().onComplete.add(this, [this](engine::TrackEntry& e) { HandleCompleteAttack(e); });
    }
    const char* name = typeAttack == TYPE_ATTACK_GIANT_SPIDER::ATTACK_1 ? "skill1" : "skill2";
    if (!anim || !enemyController->aniController->PlayAnim(name, false)) {
        engine::Log::warning("giant spider: no \"", name, "\" animation; the attack is skipped");
        // No completion will come without an animation, so the flag is cleared here or the attack
        // would never end.
        Flags().isAttack = false;
    }
}

void AttackGiantSpiderAction::OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event) {
    // Goes by the animation that sent the event, not by typeAttack, so events of other animations
    // are ignored.
    if (entry.animationName() == "skill1") OnHandlerEventAttack1(event);
    else if (entry.animationName() == "skill2") OnHandlerEventAttack2(event);
}

void AttackGiantSpiderAction::OnHandlerEventAttack1(const engine::Event& event) {
    if (event.name == "attack") enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, true);
    else if (event.name == "end_attack") enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
}

void AttackGiantSpiderAction::OnHandlerEventAttack2(const engine::Event& event) {
    if (event.name != "attack") return;
    if (AbsAttackEnemyController* clock = enemyController->attackController.get()) clock->Shoot();
}

void AttackGiantSpiderAction::HandleCompleteAttack(engine::TrackEntry& entry) {
    if (entry.animationName() == "skill1") OnHandleerCompleteAttack1();
    else if (entry.animationName() == "skill2") OnHandleerCompleteAttack2();
}

// Only the flag is cleared here; the handlers and the hit box are left to EndAction().
void AttackGiantSpiderAction::OnHandleerCompleteAttack1() { Flags().isAttack = false; }
void AttackGiantSpiderAction::OnHandleerCompleteAttack2() { Flags().isAttack = false; }

void AttackGiantSpiderAction::EndAction(StateControllerFsm&) {
    if (!enemyController) return;
    if (engine::SkeletonAnimation* anim = Skeleton(enemyController)) {
        // Removed by the same key they were added under, so a repeated attack does not handle its
        // events twice.
        anim->state().onEvent.remove(this);
        anim->state().onComplete.remove(this);
    }
    // A lunge cut short by death or a hit must not leave its fangs open.
    enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
}
