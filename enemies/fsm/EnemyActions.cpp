/*
 * Runs what an enemy does in each common state, from appearing through chasing and striking to
 * dying. Actions talk to the rest of the state machine through shared flags: one that has finished
 * its work clears its flag (isAppear, isMove, isAttack, isTakeDamaged), and the decisions read
 * those flags to choose the next state. Attacks and hit reactions are timed by the skeleton's
 * events; their handlers are added in StartAction with the action itself as key and removed in
 * EndAction, so the two must stay paired. Dying is a single pass in StartAction that hands the
 * object back to the pool.
 */
#include "enemies/fsm/EnemyActions.h"

#include "battle/pickups/PoolObjectManager.h"
#include "battle/world/LevelController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

#include <cmath>

namespace {

// Null when the enemy or its interfaceController is missing, which callers take as no animation to
// listen to. A non-null result therefore also proves that the enemy is there.
engine::SkeletonAnimation* Skeleton(const AbsEnemyController* enemy) {
    if (!enemy || !enemy->interfaceController) return nullptr;
    return enemy->interfaceController->SkelAnimation();
}

AbsEnemyAniController* Ani(const AbsEnemyController* enemy) { return enemy ? enemy->aniController.get() : nullptr; }

} // namespace

// Appear

void AppearEnemyAction::StartAction(StateControllerFsm&) { startRoutine(Flicker()); }

// Five rounds of two 0.1 s waits take about one second, and only then is isAppear cleared, which
// lets IdleEnemyDecision turn true. The waits run even without a look, so an enemy with nothing to
// tint still gets to that point.
engine::Routine AppearEnemyAction::Flicker() {
    InterfaceEnemyController* look = enemyController ? enemyController->interfaceController.get() : nullptr;
    for (int i = 0; i < kFlickers; ++i) {
        if (look) look->ChangeColorEnemy(engine::Color::white());
        co_await engine::Wait::seconds(kFlickerStep);
        if (look) look->ChangeColorEnemy(engine::Color::black());
        co_await engine::Wait::seconds(kFlickerStep);
    }
    if (enemyController) Flags().isAppear = false;
}

// An enemy killed while appearing would otherwise go on flickering, and clear isAppear, after its
// state had ended.
void AppearEnemyAction::EndAction(StateControllerFsm&) { stopAllRoutines(); }

void AppearEnemyAction::Act(StateControllerFsm&) {
    if (AbsEnemyAniController* ani = Ani(enemyController)) ani->Idle();
}

// Idle

void IdleEnemyAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    direction = 1;
}

// Turns towards the hero with a dead zone of half a unit on each side. With the hero at x = 10, an
// enemy facing 1 turns once its x is above 10.5, and one facing -1 once it is below 9.5. In
// between it keeps its facing, so it does not flip back and forth when the two stand on the same
// spot.
void IdleEnemyAction::Act(StateControllerFsm&) {
    if (!enemyController) return;
    if (AbsEnemyAniController* ani = Ani(enemyController)) ani->Idle();
    const float x = enemyController->mTrans().position().x;
    const float heroX = enemyController->HeroPosition().x;
    direction = enemyController->GetDirectionCurrent();
    if (direction == 1 && x > heroX + OFFSET_CHANGE_DIRECTION) direction = -1;
    else if (direction == -1 && x < heroX - OFFSET_CHANGE_DIRECTION) direction = 1;
    enemyController->ChangeDirection(direction);
}

// Moving

void MovingEnemyAction::StartAction(StateControllerFsm&) {
    if (AbsEnemyAniController* ani = Ani(enemyController)) ani->Move();
}

void MovingEnemyAction::Act(StateControllerFsm&) { Moving(); }

// Steps first and tests after. Clearing isMove does not leave the state by itself: it removes what
// holds IdleEnemyDecision back.
void MovingEnemyAction::Moving() {
    if (!enemyController) return;
    enemyController->Moving(enemyController->enemyParameter->MoveSpeed());
    if (!CheckDistanceMove()) Flags().isMove = false;
}

// With RangeMove 2.5 and OffsetMove 0.3 the stopping distance falls between 2.2 and 2.8, so
// enemies of one kind do not all halt at the same distance. It never exceeds the sum, 2.8, beyond
// which MovingEnemyDecision starts a chase, so stopping does not at once start another. Without a
// constant the answer is false and the chase ends.
bool MovingEnemyAction::CheckDistanceMove() const {
    const EnemyConstant* constant = enemyController ? enemyController->enemyConstant.get() : nullptr;
    if (!constant) return false;
    const float spread = constant->OffsetMove();
    return enemyController->GetDistanceToHeroX() > constant->RangeMove() + engine::Random::range(-spread, spread);
}

// Moving attack

void MovingAttackEnemyAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    tempPosHero = {};
}

// InitParameter runs before the handler is added, so what a kind sets there is in place when the
// first event arrives.
void MovingAttackEnemyAction::StartAction(StateControllerFsm&) {
    InitParameter();
    canMove = false;
    if (engine::SkeletonAnimation* anim = Skeleton(enemyController)) {
        anim->state().onEvent.add(this, [this](engine::TrackEntry& entry, const engine::Event& event) {
            OnHandlerEventAttack(entry, event);
        });
    }
}

void MovingAttackEnemyAction::OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event) {
    // An event from another animation on the same skeleton must not start or stop the lunge.
    if (entry.animationName() != m_nameAniAttack) return;
    if (event.name == "attack") canMove = true;
    else if (event.name == "end_attack") canMove = false;
}

// The speed is in units per second: 6 with a facing of -1 and a step of 0.02 s shifts x by -0.12,
// and the result is then clamped to the borders.
void MovingAttackEnemyAction::Act(StateControllerFsm&) {
    if (!canMove || !enemyController) return;
    engine::Vec3 p = enemyController->mTrans().position();
    p.x = AbsEnemyController::ClampToBorders(p.x + m_speedMovingAttack * static_cast<float>(enemyController->GetDirectionCurrent()) *
                                                       engine::Time::deltaTime());
    enemyController->mTrans().setPosition(p);
}

void MovingAttackEnemyAction::EndAction(StateControllerFsm&) {
    canMove = false;
    if (engine::SkeletonAnimation* anim = Skeleton(enemyController)) anim->state().onEvent.remove(this);
}

// Knock-back

void MovingBackwardEnemyAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    tempPosHero = {};
}

void MovingBackwardEnemyAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    direction = enemyController->GetDirectionCurrent();
    force = 0.f;
}

void MovingBackwardEnemyAction::Act(StateControllerFsm&) {
    if (!enemyController) return;
    EnemyParameter& stats = *enemyController->enemyParameter;
    force = stats.forceBackwardOutEnemy * stats.forceBackwardInEnemy;
    stats.forceBackwardOutEnemy = 0.f;
    Moving();
}

// Uses the facing saved by StartAction, so a turn in mid-state does not reverse the push: facing 1
// goes towards -x, otherwise towards +x. The force is a distance per push, not a speed, hence no
// deltaTime.
void MovingBackwardEnemyAction::Moving() {
    if (force == 0.f) return;
    engine::Vec3 p = enemyController->mTrans().position();
    p.x += direction == 1 ? -force : force;
    enemyController->mTrans().setPosition({p.x, p.y, 0.f});
}

// Attack

void AttackEnemyAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    animationName = "attack";
}

void AttackEnemyAction::StartAction(StateControllerFsm&) {
    engine::SkeletonAnimation* anim = Skeleton(enemyController);
    AbsEnemyAniController* ani = Ani(enemyController);
    // Attack() stands last in the test, so the animation is asked for only when there is a
    // skeleton to report its end.
    if (!anim || !ani || !ani->Attack()) {
        // Nothing would ever end this attack.
        engine::Log::warning("enemy ", enemyController ? enemyController->idEnemy : 0, ": no \"attack\" animation; the attack is skipped");
        // With isAttack down, AttackEnemyDecision is false and the idle or moving test can take
        // the enemy out of the state.
        if (enemyController) Flags().isAttack = false;
        return;
    }
    anim->state().onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) { OnEvent(e, ev); });
    anim->state().onComplete.add(this, [this](engine::TrackEntry& e) { OnComplete(e); });
}

// The hit box opens at the animation's "attack" event and not at its start, so the wind-up does no
// harm. enemyController needs no null check, because the handler is added only after Skeleton has
// found one.
void AttackEnemyAction::OnEvent(engine::TrackEntry& entry, const engine::Event& event) {
    if (entry.animationName() == animationName && event.name == "attack" && enemyController->colliderController) {
        enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, true);
    }
}

// The normal end of a blow. The name check keeps another animation's completion, such as a
// finished idle loop, from ending the attack early.
void AttackEnemyAction::OnComplete(engine::TrackEntry& entry) {
    if (entry.animationName() != animationName) return;
    if (enemyController->colliderController) enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
    Flags().isAttack = false;
}

void AttackEnemyAction::EndAction(StateControllerFsm&) {
    if (engine::SkeletonAnimation* anim = Skeleton(enemyController)) {
        anim->state().onEvent.remove(this);
        anim->state().onComplete.remove(this);
    }
    // A blow cut short (an interrupting hit) must not leave its hit box open to the hero.
    if (enemyController && enemyController->colliderController) {
        enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
    }
}

// Taking a hit

void TakeDamagedEnemyAction::StartAction(StateControllerFsm&) {
    engine::SkeletonAnimation* anim = Skeleton(enemyController);
    AbsEnemyAniController* ani = Ani(enemyController);
    if (!anim || !ani || !ani->Damaged()) {
        if (enemyController) Flags().isTakeDamaged = false;
        return;
    }
    anim->state().onComplete.add(this, [this](engine::TrackEntry& e) { OnComplete(e); });
}

void TakeDamagedEnemyAction::OnComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == "damaged") Flags().isTakeDamaged = false;
}

// Also runs when death cuts the reaction short, so no handler of this action stays on a skeleton
// that goes back to the pool.
void TakeDamagedEnemyAction::EndAction(StateControllerFsm&) {
    if (engine::SkeletonAnimation* anim = Skeleton(enemyController)) anim->state().onComplete.remove(this);
}

// Dying

void DieEnemyAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    // The order matters: the drops and the effect come while the enemy is still in place
    // (SpawnCoin reads its position), and KillEnemy then gives the object to the pool. UpdateQuest
    // can follow because it uses only the user profile, not the enemy.
    SpawnCoin();
    SpawnStone();
    EffectDie();
    KillEnemy();
    UpdateQuest();
}

void DieEnemyAction::SpawnCoin() {
    // Endless mode drops no coins on a death; the stones, the effect and the quest count still go
    // ahead.
    if (LevelController::Instance().gameMode == GameMode::ENDLESS) return;
    const engine::Vec2 range = enemyController->enemyConstant ? enemyController->enemyConstant->RangeCoinReward() : engine::Vec2{};
    // The cast drops the fraction: a draw of 3.7 from a range of 2 to 4 pays 3 coins.
    const int coins = static_cast<int>(engine::Random::range(range.x, range.y));
    PoolObjectManager::Instance().SpawnCoin(coins, enemyController->mTrans().position());
}

void DieEnemyAction::SpawnStone() { enemyController->SpawnStone(); }

void DieEnemyAction::EffectDie() { enemyController->EffectDie(); }

// Reports the kill while the enemy still hangs from its parent, then detaches it, so the pool
// receives an object with no tie to that parent.
void DieEnemyAction::KillEnemy() {
    enemyController->ReportKill();
    enemyController->mTrans().setParent(nullptr);
    SimplePool::Despawn(&enemyController->object());
}

void DieEnemyAction::UpdateQuest() {
    if (DataController* data = DataController::Instance()) data->UserProfile().UpdateQuest(TYPE_QUEST::KILL_ENEMY, 1);
}
