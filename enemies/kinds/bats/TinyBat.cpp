/*
 * Drives the tiny bat through patrol, chase, recoil and a swooping attack. While moving, the
 * distance to the hero is checked on every update to choose between patrol and chase, and only a
 * chase that gets close enough clears isMove. The attack is a small state machine of its own:
 * approach, bite, fly out. The approach and the fly-out move the bat themselves, while the bite
 * waits for animation events, which open and close the hit box. isAttack is cleared only when the
 * fly-out arrives, so each way out of the approach or the bite has to lead there.
 */
#include "enemies/kinds/bats/TinyBat.h"

#include "battle/world/LevelController.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

using C = AbsEnemyStateController;

void TinyBatEnemyController::InitFistOther() { UseStateController<TinyBatStateController>(*this); }

void TinyBatStateController::InitAction() {
    idleAction = &AddPart<IdleEnemyAction>();
    appearAction = &AddPart<AppearEnemyAction>();
    attackAction = &AddPart<AttackTinyBatAction>();
    movingAction = &AddPart<MoveTinyBatAction>();
    takeDamagedAction = &AddPart<TakeDamagedEnemyAction>();
    movingBackwardAction = &AddPart<MovingBackwardTinyBatAction>();
    dieAction = &AddPart<DieEnemyAction>();
}

// The base InitState is not called, so each state the bat uses has to be created here, before
// InitStates runs. Only the hurt state differs from the common ones.
void TinyBatStateController::InitState() {
    idleState = &object().addComponent<IdleEnemyState>();
    appearState = &object().addComponent<AppearEnemyState>();
    attackState = &object().addComponent<AttackEnemyState>();
    movingState = &object().addComponent<MovingEnemyState>();
    takeDamagedState = &object().addComponent<TakeDamagedTinyBatState>();
    dieState = &object().addComponent<DieEnemyState>();
    InitStates();
}

void TakeDamagedTinyBatState::InitTransition() {
    AddRows({{&C::idleDecision, &C::idleState}, {&C::dieDecision, &C::dieState}, {&C::attackDecision, &C::attackState}});
}

namespace {

// Gives null for another kind of enemy; the Init methods then keep the default tuning values of
// their actions.
TinyBatEnemyController* Bat(AbsEnemyController* enemy) { return dynamic_cast<TinyBatEnemyController*>(enemy); }

} // namespace

// Moving

void MoveTinyBatAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    if (TinyBatEnemyController* bat = Bat(enemyController)) {
        distanceChase = bat->DISTANCE_TO_CHASE;
        rangePatrol = bat->RANGE_TO_PATROL;
    }
}

void MoveTinyBatAction::Act(StateControllerFsm&) {
    if (!enemyController) return;
    enemyController->aniController->Move();
    stateMoveCurrent = GetStateMove();
    if (stateMoveCurrent == STATE_MOVE::CHASE) {
        Chase();
    } else {
        // The ends of the patrol are worked out only on the change into patrol. Doing it on each
        // update would move them along with the bat, and it would never reach one.
        if (stateMoveBefore != STATE_MOVE::PATROL) StartPatrol();
        Patrol();
    }
    stateMoveBefore = stateMoveCurrent;
}

STATE_MOVE MoveTinyBatAction::GetStateMove() const {
    // The limit itself counts as far: with 14, the bat chases at 13.9 and patrols at 14.
    return enemyController->GetDistanceToHeroX() < distanceChase ? STATE_MOVE::CHASE : STATE_MOVE::PATROL;
}

void MoveTinyBatAction::StartPatrol() {
    const LevelController& level = LevelController::Instance();
    const float x = enemyController->mTrans().position().x;
    pointStart = std::clamp(x - rangePatrol, level.borderL, level.borderR);
    // Against the left border the range is shifted, not cut, so it keeps its full width. With a
    // range of 2 and a left border of -10, a bat at -9 patrols from -10 to -6, and one at -5
    // patrols from -7 to -3.
    pointEnd = pointStart == level.borderL ? pointStart + 2.f * rangePatrol : x + rangePatrol;
    direction = enemyController->GetDirectionEnemy();
    enemyController->CheckAndChangeDirection();
}

void MoveTinyBatAction::Patrol() {
    const float x = enemyController->mTrans().position().x;
    // The direction is changed only at or beyond an end and is kept in between, so a step that
    // overshoots the end still turns the bat back.
    if (x <= pointStart) {
        direction = 1;
        enemyController->ChangeDirection(1);
    } else if (x >= pointEnd) {
        direction = -1;
        enemyController->ChangeDirection(-1);
    }
    Move(direction);
}

void MoveTinyBatAction::Chase() {
    direction = enemyController->GetDirectionEnemy();
    enemyController->CheckAndChangeDirection();
    Move(direction);
    // Ends the move as soon as the hero is near enough; the attack itself is decided elsewhere.
    if (!CheckDistanceMove()) Flags().isMove = false;
}

void MoveTinyBatAction::Move(int dir) {
    engine::Vec3 p = enemyController->mTrans().position();
    p.x = AbsEnemyController::ClampToBorders(p.x + enemyController->enemyParameter->MoveSpeed() * static_cast<float>(dir) *
                                                       engine::Time::deltaTime());
    enemyController->mTrans().setPosition(p);
}

bool MoveTinyBatAction::CheckDistanceMove() const {
    const EnemyConstant& c = *enemyController->enemyConstant;
    // The offset is drawn again on each call, so the stopping distance is a band, not a line. With
    // RangeMove 5 and OffsetMove 1, a bat nearer than 4 stops at once, one farther than 6 keeps
    // chasing, and in between each update may stop it.
    return enemyController->GetDistanceToHeroX() > c.RangeMove() + engine::Random::range(-c.OffsetMove(), c.OffsetMove());
}

// Recoil

void MovingBackwardTinyBatAction::Moving() {
    if (force == 0.f) return;
    engine::Vec3 p = enemyController->mTrans().position();
    // The push goes against direction: with direction 1 and force 0.1, a bat at (2, 3) goes to
    // (1.9, 3.1). The force is a distance per call.
    p.x += direction == 1 ? -force : force;
    p.y += force;
    enemyController->mTrans().setPosition({p.x, p.y, 0.f});
}

// Swoop

void AttackTinyBatAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    animationName = "attack";
    if (TinyBatEnemyController* bat = Bat(enemyController)) timeAttack = bat->TIME_ATTACK;
}

void AttackTinyBatAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    stateAttack = STATE_ATTACK_TINY_BAT::MOVE_TO_HERO;
    PreMoveInHero();
    timeStartAttack = engine::Time::time();
    // The bat flies out to the height it attacked from. The x here is a placeholder until
    // PreMoveOutHero sets it.
    posMoveOutEnemy = {0.f, enemyController->mTrans().position().y, 0.f};
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) { OnHandlerEventAttack(e, ev); });
        anim->state().onComplete.add(this, [this](engine::TrackEntry& e) { HandleCompleteAttack(e); });
    }
}

void AttackTinyBatAction::EndAction(StateControllerFsm&) {
    if (!enemyController) return;
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.remove(this);
        anim->state().onComplete.remove(this);
    }
    // A bite cut short must not leave its hit box open.
    enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
}

void AttackTinyBatAction::PreMoveInHero() {
    const bool heroOnRight = enemyController->HeroPosition().x > enemyController->mTrans().position().x;
    // Aims at the bat's own side of the hero, one unit above. For a hero at (5, 0) and a bat to
    // the left, the target is (4.5, 1). MoveToHero calls this on each update, so the approach
    // follows a moving hero.
    posMoveInEnemy = enemyController->HeroPosition() + (heroOnRight ? OFFSET_MOVE_TO_HERO_LEFT : OFFSET_MOVE_TO_HERO_RIGHT);
}

void AttackTinyBatAction::PreMoveOutHero() {
    const bool heroOnRight = enemyController->HeroPosition().x > enemyController->mTrans().position().x;
    // The exit lies on the far side of the hero: with the hero at x 5 and the bat at 4.5, it is x
    // 8.
    posMoveOutEnemy.x = enemyController->HeroPosition().x + (heroOnRight ? kFlyPast : -kFlyPast);
}

float AttackTinyBatAction::StepToward(engine::Vec3 target) {
    const engine::Vec3 p = enemyController->mTrans().position();
    const engine::Vec3 d = target - p;
    const float dist = d.length();
    const float step = kSwoopSpeed * engine::Time::deltaTime();
    // Lands exactly on the target when it is within one step, so the bat can't overshoot and
    // jitter around it. At a frame time of 0.02 s the step is 0.08, so a target 1 unit away leaves
    // 0.92.
    const engine::Vec3 next = dist <= step || dist == 0.f ? target : p + d * (step / dist);
    enemyController->mTrans().setPosition(next);
    return engine::Vec3::distance(next, target);
}

void AttackTinyBatAction::Act(StateControllerFsm&) {
    if (!enemyController) return;
    switch (stateAttack) {
    case STATE_ATTACK_TINY_BAT::MOVE_TO_HERO: MoveToHero(); break;
    case STATE_ATTACK_TINY_BAT::ATTACK: AttackHero(); break;
    case STATE_ATTACK_TINY_BAT::MOVE_OUT_HERO: MoveOutHero(); break;
    default: break;
    }
}

void AttackTinyBatAction::MoveToHero() {
    enemyController->aniController->Move();
    PreMoveInHero();
    const float left = StepToward(posMoveInEnemy);
    enemyController->CheckAndChangeDirection();
    if (left < DISTANCE_TO_ATTACK) {
        if (!enemyController->aniController->PlayAnim(animationName, false)) {
            stateAttack = STATE_ATTACK_TINY_BAT::MOVE_OUT_HERO; // no bite to wait for
        } else {
            stateAttack = STATE_ATTACK_TINY_BAT::ATTACK;
        }
        // The exit is fixed as the bite begins. HandleCompleteAttack only switches the state, so
        // the point has to be ready by then.
        PreMoveOutHero();
    }
    // Checked last, so running out of time wins even over a bite begun in this same update. A hero
    // who keeps away can't hold the bat in its approach.
    if (engine::Time::time() - timeStartAttack > timeAttack) {
        stateAttack = STATE_ATTACK_TINY_BAT::MOVE_OUT_HERO;
        PreMoveOutHero();
    }
}

void AttackTinyBatAction::AttackHero() {
    // posMoveInEnemy is not refreshed during the bite, so this measures how far the bat itself has
    // been moved from its biting point, not whether the hero has walked off. The renewed approach
    // still runs on the first timeStartAttack.
    if (engine::Vec3::distance(enemyController->mTrans().position(), posMoveInEnemy) > DISTANCE_TO_ATTACK) {
        stateAttack = STATE_ATTACK_TINY_BAT::MOVE_TO_HERO;
        // The approach's "move" replaces the bite, whose end would have closed the box: a
        // bat flying out with it open would hurt the hero on the way.
        enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
    }
}

void AttackTinyBatAction::MoveOutHero() {
    enemyController->aniController->Move();
    if (StepToward(posMoveOutEnemy) < kArrive) Flags().isAttack = false;
}

void AttackTinyBatAction::OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event) {
    if (entry.animationName() == animationName && event.name == "attack") {
        enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, true);
    }
}

void AttackTinyBatAction::HandleCompleteAttack(engine::TrackEntry& entry) {
    // Completions of other animations, such as the move, must not send the bat out early.
    if (entry.animationName() != animationName) return;
    enemyController->colliderController->SetStateCollider(TypeAttackEnemy::SKILL_1, false);
    stateAttack = STATE_ATTACK_TINY_BAT::MOVE_OUT_HERO;
}
