#pragma once

#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/fsm/EnemyStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RopeSpider;

// Big spider 02 hangs on its thread: it lowers itself into view, then alternates between a
// high and a low hanging height, shooting after every stop, and never walks. It attacks on
// its clock wherever the hero is. Heights are world y.
class BigSpider02EnemyController final : public AbsEnemyController {
public:
    float POSITION_BIG_SPIDER_02_Y_BOTTOM = 2.f;
    float POSITION_BIG_SPIDER_02_Y_TOP = 3.5f;
    float POSITION_BIG_SPIDER_02_OFFSET = 0.2f;
    float POSITION_START_OFFSET_ROPE_Y = 2.f;
    engine::Ref<RopeSpider> ropeSpider;

    void InitFistOther() override;
    // The common set-up, then the thread's fixed end above the spawn position. A move left
    // running by the last life is stopped first: it would carry the new spawn off.
    void Init(const EnemyData& data, WaveController& wave, std::vector<std::string> stones) override;
    // The thread follows even while the spider is frozen.
    void UpdateState() override;
};

// The spider's attack clock: the common one (an empty class of its own).
class BigSpider02AttackController final : public engine::Component {};

class BigSpider02StateController final : public AbsEnemyStateController {
public:
    void InitState() override;
    void InitAction() override;
    void InitDecision() override;
};

// Idle leads only to death, a hit or the next attack: moves come after attacks.
class IdleBigSpider02State final : public AbsEnemyState {
public:
    void InitAction() override;
    void InitTransition() override;
};

// Descends 1 unit at 1 unit per second with a back-in-out ease while flickering, then plays
// "transform" and ends the appearance when that is over.
class AppearBigSpider02Action final : public AbsEnemyAction {
public:
    static constexpr const char* ANI_TRANSFORM = "transform";
    static constexpr float kFlicker = 0.2f;

    BigSpider02EnemyController* bigSpiderController = nullptr;
    float timeAniTransform = 0.f;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm&) override {}
    void MovingAppear();

private:
    engine::Routine Ficker();
    engine::Routine DelayEndTransform();
};

// One move to the other hanging height at the move speed (a slight overshoot); its end ends
// the move. `pos` lives with the object: a reused spider continues the alternation.
class MoveBigSpider02Action final : public AbsEnemyAction {
public:
    enum class PositionBigSpider02 : int { Top = 0, Bottom = 1 };

    BigSpider02EnemyController* bigSpiderController = nullptr;
    PositionBigSpider02 pos = PositionBigSpider02::Bottom;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    // The next height, with its random spread; flips `pos`.
    float GetTarget();
};

class MovingBigSpider02Decision final : public AbsEnemyDecision {
public:
    bool Decide(StateControllerFsm& controller) override;
};

// Plays "attack" once; its "attack" event fires every listed shot and ends the attack 1 s
// later. An attack whose animation is missing, or ends without the event, ends at once
// rather than lock the spider in it.
class AttackBigSpider02Action final : public AbsEnemyAction {
public:
    static constexpr float kResetAttack = 1.f;

    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void HandleEvent(engine::TrackEntry& entry, const engine::Event& event);

private:
    void HandleComplete(engine::TrackEntry& entry);
    engine::Routine I_ResetAttack();
    bool shot_ = false;
};
