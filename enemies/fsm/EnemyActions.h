#pragma once

#include "enemies/fsm/AbsEnemyFsm.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class TrackEntry;
struct Event;
} // namespace engine

// The actions of the common enemy states.
class AppearEnemyAction : public AbsEnemyAction {
public:
    static constexpr int kFlickers = 5;
    static constexpr float kFlickerStep = 0.1f;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;

private:
    engine::Routine Flicker();
};

class IdleEnemyAction : public AbsEnemyAction {
public:
    static constexpr float OFFSET_CHANGE_DIRECTION = 0.5f;
    int direction = 1;
    void Init(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
};

class MovingEnemyAction : public AbsEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    virtual void Moving();
    // Still farther than the stopping distance, drawn anew around RangeMove on each test.
    bool CheckDistanceMove() const;
};

// Moves forward along the facing while the attack animation's "attack" .. "end_attack" runs.
class MovingAttackEnemyAction : public AbsEnemyAction {
public:
    bool canMove = false;
    engine::Vec3 tempPosHero{};
    std::string m_nameAniAttack = "attack";
    float m_speedMovingAttack = 0.f;

    void Init(StateControllerFsm& controller) override;
    // A lunge never outlives its state: the next start begins still.
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    virtual void InitParameter() = 0;
    virtual void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event);
};

// The knock-back: each step applies the force received since the last, away from the facing.
class MovingBackwardEnemyAction : public AbsEnemyAction {
public:
    engine::Vec2 tempPosHero{};
    int direction = 1;
    float force = 0.f;

    void Init(StateControllerFsm& controller) override;
    // Takes the facing; it does not replay the last push (a new state starts where it is).
    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    virtual void Moving();
};

class AttackEnemyAction : public AbsEnemyAction {
public:
    std::string animationName = "attack";
    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    void OnEvent(engine::TrackEntry& entry, const engine::Event& event);
    void OnComplete(engine::TrackEntry& entry);
};

class TakeDamagedEnemyAction : public AbsEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    void OnComplete(engine::TrackEntry& entry);
};

// Coins, stones, the death effect, the wave's kill and the achievement counter, then back
// to the pool.
class DieEnemyAction : public AbsEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void SpawnCoin();
    void SpawnStone();
    void EffectDie();
    void KillEnemy();
    void UpdateQuest();
};
