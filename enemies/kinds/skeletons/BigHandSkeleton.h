#pragma once

#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "enemies/fsm/AbsEnemyStateController.h"

// The big hand slides 3 units toward the hero out of the ground in its first 2 s, then never
// walks: it slaps when the hero comes inside its attack box and recoils from hits.
class BigHandSkeletonController final : public AbsEnemyController {
public:
    static constexpr float kSlideDistance = 3.f;
    static constexpr float kSlideTime = 2.f;

    void InitFistOther() override;
    void InitData(const EnemyData& data, WaveController& wave, std::vector<std::string> stones) override;
};

class BigHandStateController final : public AbsEnemyStateController {
public:
    void InitAction() override;
    void InitDecision() override;
};

// Idles without turning to the hero: the hand keeps the side it faced at its spawn.
class IdleHandSkeletonAction final : public AbsEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
};

class MovingHandSkeletonDecision final : public AbsEnemyDecision {
public:
    bool Decide(StateControllerFsm&) override { return false; }
};
