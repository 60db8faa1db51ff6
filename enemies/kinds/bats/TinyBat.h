#pragma once

#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/fsm/EnemyStates.h"

// The tiny bat patrols while the hero is far, chases it within DISTANCE_TO_CHASE, and
// attacks by swooping: in above the hero, a bite, and out past it.
class TinyBatEnemyController final : public AbsEnemyController {
public:
    float DISTANCE_TO_CHASE = 14.f;
    float RANGE_TO_PATROL = 2.f;
    float TIME_ATTACK = 2.f; // seconds the approach may take before the bat gives up

    void InitFistOther() override;
};

class TinyBatStateController final : public AbsEnemyStateController {
public:
    void InitState() override;
    void InitAction() override;
};

// A hurt bat may be caught by a due attack straight away.
class TakeDamagedTinyBatState final : public TakeDamagedEnemyState {
public:
    void InitTransition() override;
};

enum class STATE_MOVE : int { NONE = 0, PATROL = 1, CHASE = 2 };
enum class STATE_ATTACK_TINY_BAT : int { NONE = 0, MOVE_TO_HERO = 1, ATTACK = 2, PRE_MOVE_OUT_HERO = 3, MOVE_OUT_HERO = 4 };

class MoveTinyBatAction final : public AbsEnemyAction {
public:
    STATE_MOVE stateMoveCurrent = STATE_MOVE::NONE;
    STATE_MOVE stateMoveBefore = STATE_MOVE::NONE;
    float distanceChase = 14.f;
    float rangePatrol = 2.f;
    int direction = 1;
    float pointStart = 0.f;
    float pointEnd = 0.f;

    void Init(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    STATE_MOVE GetStateMove() const;
    void StartPatrol();
    void Patrol();
    void Chase();
    void Move(int dir);
    bool CheckDistanceMove() const;
};

// The recoil also lifts the bat by the same force.
class MovingBackwardTinyBatAction final : public MovingBackwardEnemyAction {
public:
    void Moving() override;
};

class AttackTinyBatAction final : public AbsEnemyAction {
public:
    static constexpr engine::Vec3 OFFSET_MOVE_TO_HERO_RIGHT{0.5f, 1.f, 0.f};
    static constexpr engine::Vec3 OFFSET_MOVE_TO_HERO_LEFT{-0.5f, 1.f, 0.f};
    static constexpr float DISTANCE_TO_ATTACK = 0.5f;
    static constexpr float kSwoopSpeed = 4.f;
    static constexpr float kArrive = 0.1f;
    static constexpr float kFlyPast = 3.f;

    std::string animationName = "attack";
    STATE_ATTACK_TINY_BAT stateAttack = STATE_ATTACK_TINY_BAT::NONE;
    engine::Vec3 posMoveOutEnemy{};
    engine::Vec3 posMoveInEnemy{};
    float timeStartAttack = 0.f;
    float timeAttack = 2.f;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void PreMoveInHero();
    void MoveToHero();
    void AttackHero();
    void MoveOutHero();
    void PreMoveOutHero();
    void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event);
    void HandleCompleteAttack(engine::TrackEntry& entry);

private:
    // One step toward the target at the swoop speed; the distance left.
    float StepToward(engine::Vec3 target);
};
