#pragma once

#include "battle/fsm/FSM.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "enemies/fsm/AbsEnemyStateController.h"

#include <any>

namespace engine {
class TrackEntry;
struct Event;
} // namespace engine

// The giant worm lives under the ground and repeats one timed cycle: it surfaces, bursts up
// under the hero with a strike, waits, spits toward the hero's side and sinks. It can be hit
// only from its strike to its sinking; it never walks and never recoils.
class GiantWormController final : public AbsEnemyController {
public:
    static constexpr float FACTOR_DAMAGE_BULLET = 0.5f; // its spit's share of its damage

    void InitFistOther() override;
};

// Only the attack, die and remain states: the whole cycle runs inside the attack state.
class GiantWormStateController final : public AbsEnemyStateController {
public:
    engine::Ref<AbsEnemyAction> attackEventAction;
    engine::Ref<AbsEnemyAction> directionAction;

    // Every spawn goes straight into the attack state, after ending what the last life ran.
    void StartState() override;
    void InitState() override;
    void InitAction() override;
    void InitDecision() override;
};

class AttackGiantWormState final : public AbsEnemyState {
public:
    void InitAction() override;
    void InitTransition() override;
};

// Drives the cycle on the game clock. It halts, sunk, at its idle while the hero is dead and
// starts again from surfacing when the hero revives.
class AttackGiantWormAction final : public AbsEnemyAction {
public:
    enum class StateGianWorm : int { APPEAR = 0, ATTACK1 = 1, IDLE = 2, ATTACK2 = 3, IDLE2 = 4, HIDE = 5, END_STATE = 6 };

    static constexpr float TIME_DELAY_TO_ATTACK2 = 3.f; // from the strike's end to the spit
    static constexpr float kAppearTime = 0.5f;
    static constexpr float kHideTime = 2.f;

    float timeSkill1 = 0.f; // seconds of "skill1", read once
    float timeSkill2 = 0.f; // and of "skill2"
    engine::Vec3 posEnemy{};
    float baseTime = 0.f; // game time at which the current run of the cycle began
    FSM<StateGianWorm> fsm{"StateAttack"};
    bool isInterrupt = false;

    void Init(StateControllerFsm& controller) override;
    // Rebuilds the cycle from surfacing; a halt left by the last life is lifted too. Listens
    // for the hero's revive from here on.
    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void onDestroy() override;

    void InitStateAttack();
    void OnEnterAppear();
    void OnEnterAttack1();
    void OnEnterIdle();
    void CheckInterruptState();
    void OnEnterAttack2();
    void OnEnterHide();
    void OnReviveHero(const std::any& param);

private:
    bool listening_ = false;
};

// The animation's events: the strike opens the body and the SKILL_1 hit box, the spit fires
// the first shot of the worm's list.
class EventAttackGiantWormAction final : public AbsEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void HandleEvent(engine::TrackEntry& entry, const engine::Event& event);
};

class DirectionGiantWormAction final : public AbsEnemyAction {
public:
    void Act(StateControllerFsm& controller) override;
};
