#pragma once

#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/fsm/EnemyStates.h"

#include <string_view>

// The big skeleton attacks whenever its clock is due: a strike when the hero is near on x,
// else a charge at four times its pace that ends in a strike.
class BigSkeletonController final : public AbsEnemyController {
public:
    void InitFistOther() override;
};

// The value names are the names of the big skeleton's attack animations.
enum class TYPE_ATTACK_BIG_SKELETON : int { attack1 = 0, attack2 = 1, attack3 = 2 };
std::string_view AnimationName(TYPE_ATTACK_BIG_SKELETON type);

class BigSkeletonStateController final : public AbsEnemyStateController {
public:
    void InitState() override;
    void InitAction() override;
};

class AttackBigSkeletonState final : public AttackEnemyState {
public:
    void InitAction() override;
};

// Strikes, or starts the charge that the charge action runs; a strike's "attack" event
// opens the SKILL_1 hit box and its end closes it and ends the attack.
class AttackBigSkeletonAction final : public AbsEnemyAction {
public:
    TYPE_ATTACK_BIG_SKELETON typeAttack = TYPE_ATTACK_BIG_SKELETON::attack1;
    TYPE_ATTACK_BIG_SKELETON TypeAttack() const { return typeAttack; }

    void StartAction(StateControllerFsm& controller) override;
    // A strike cut short (a death, an interrupting hit) closes its hit box too.
    void EndAction(StateControllerFsm& controller) override;
    // A strike when the hero is strictly nearer than RangeAttackX on x, else a charge.
    TYPE_ATTACK_BIG_SKELETON GetTypeAttack() const;
    void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event);
    void HandleCompleteAttack(engine::TrackEntry& entry);
    // Plays a strike once; without its animation the attack ends at once (logged).
    void PlayStrike(TYPE_ATTACK_BIG_SKELETON type);

private:
    static bool IsStrike(std::string_view animation);
};

// The charge: toward the side the hero was on when it began, until the hero crosses to the
// other side, comes within RangeAttackX (full distance, height included) or the arena's
// border stops the skeleton; then the closing strike.
class MovingAttack2BigSkeletonAction final : public MovingAttackEnemyAction {
public:
    static constexpr float kChargeFactor = 4.f;

    float m_rangleAttack = 0.f;
    AttackBigSkeletonAction* attackAction = nullptr;
    int directionStartAttack2 = 1;

    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void InitParameter() override;
    void OnHandlerEventAttack(engine::TrackEntry&, const engine::Event&) override {}

private:
    void EndCharge();
};
