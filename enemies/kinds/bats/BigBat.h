#pragma once

#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/fsm/EnemyActions.h"

// The big bat flies at the hero bobbing up and down and attacks by firing its shot list on
// the "attack" event of its "attack" animation.
class BigBatEnemyController final : public AbsEnemyController {
public:
    void InitFistOther() override;
};

class BigBatStateController final : public AbsEnemyStateController {
public:
    void InitAction() override;
};

// The common walk toward the hero, bobbing within kBob of the height the move began at, at
// the walking speed; each move's first bob reverses the last one (a fresh bat sinks first).
class MoveBigBatAction final : public MovingEnemyAction {
public:
    static constexpr float kBob = 0.3f;

    int directionVertical = 1; // +1 climbing, -1 sinking
    float yStart = 0.f;
    float yTarget = 0.f;
    engine::Vec3 tempPosHero{};

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void Moving() override;
    void RandomVertical();
};

// Plays "attack" once: its "attack" event fires every listed shot, its end ends the attack.
// Without the animation the attack is skipped, so it cannot wait for ever.
class AttackBigBatAction final : public AbsEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void HandleEvent(engine::TrackEntry& entry, const engine::Event& event);
    void HandEndAttack(engine::TrackEntry& entry);
};
