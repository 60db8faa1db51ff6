#pragma once

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/fsm/EnemyStates.h"

// The giant spider walks like the common enemy and attacks two ways: a lunge with its fangs
// when the hero is near ("skill1") and a shot when it is far ("skill2"), on its own clock.
class GiantSpiderEnemyController final : public AbsEnemyController {
public:
    static constexpr float SPEED_MOVE_ATTACK = 10.f;   // the lunge, world units per second
    static constexpr float FACTOR_DAMAGE_BULLET = 0.5f; // applied by its straight shot
    static constexpr float ATTACK_TIME_FAR = 4.f;      // seconds between attacks on a far hero

    void InitFistOther() override;
};

// Near (|dx| < RangeAttackX) the common clock; far, an attack every ATTACK_TIME_FAR seconds.
class AttackGiantSpiderController final : public AbsAttackEnemyController {
public:
    void UpdateFrame() override;
};

class GiantSpiderStateController final : public AbsEnemyStateController {
public:
    void InitState() override;
    void InitAction() override;
};

// The common attack state, with the lunge's move after the attack and the recoil.
class AttackGiantSpiderState final : public AttackEnemyState {
public:
    void InitAction() override;
};

enum class TYPE_ATTACK_GIANT_SPIDER : int { ATTACK_1 = 0, ATTACK_2 = 1 };

// "skill1" opens the SKILL_1 hit box between its "attack" and "end_attack" events; "skill2"
// fires the shot list on its "attack" event. Either's end ends the attack; a missing
// animation ends it at once.
class AttackGiantSpiderAction final : public AbsEnemyAction {
public:
    TYPE_ATTACK_GIANT_SPIDER typeAttack = TYPE_ATTACK_GIANT_SPIDER::ATTACK_1;

    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    TYPE_ATTACK_GIANT_SPIDER GetTypeAttack() const;
    void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event);
    void OnHandlerEventAttack1(const engine::Event& event);
    void OnHandlerEventAttack2(const engine::Event& event);
    void HandleCompleteAttack(engine::TrackEntry& entry);
    void OnHandleerCompleteAttack1();
    void OnHandleerCompleteAttack2();
};

// The lunge: along the facing at SPEED_MOVE_ATTACK inside "skill1"'s event window.
class MoveAttackGiantSpiderAction final : public MovingAttackEnemyAction {
public:
    void InitParameter() override;
};
