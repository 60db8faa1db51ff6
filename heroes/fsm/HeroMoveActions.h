#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "heroes/fsm/AbsHeroFsm.h"

namespace engine {
class TrackEntry;
struct Event;
} // namespace engine
struct Skill;

// Standing: the idle loop.
class IdleHeroAction final : public AbsHeroAction {
public:
    void Act(StateControllerFsm& controller) override;
};

// Walking at MoveSpeed; right wins when both buttons are held. Turns to the held side.
class MovingHeroAction : public AbsHeroAction {
public:
    engine::Vec3 tempDictionHero{1.f, 1.f, 1.f}; // the scale written when turning

    void Act(StateControllerFsm& controller) override;

protected:
    // factor: 1 on the ground (with the move loop), 0.5 in the air and during skills.
    void Moving(float factor, bool animate);
    void ChangeDirection();
};

// Steering in the air at half speed, only while a move button is held.
class MovingHero2Action : public MovingHeroAction {
public:
    void Act(StateControllerFsm& controller) override;
};

// During a skill: the move buttons are locked unless the skill lets the hero move (MOVE);
// then it steers at half speed, turning only when the skill allows it.
class MovingSkillHeroAction final : public MovingHero2Action {
public:
    int idSkill = 0;
    const Skill* skill = nullptr;

    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    bool CanMove() const;
};

// Each combo hit creeps forward from the start of its animation to its "start_attack" frame.
class MoveLitterHeroAction final : public AbsHeroAction {
public:
    bool canMove = false;

    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    void OnStartAni(engine::TrackEntry& entry);
    void OnHandlerEventNormal(engine::TrackEntry& entry, const engine::Event& e);
};

// The dash on the ground: one MoveSpeed of distance toward the facing side, over 0.5 s per
// five units with an out-quad ease, stopped by pushing the other way or by an attack.
class DashHeroAction : public AbsHeroAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

    void Dashing();
    // The player pushes against the dash.
    bool CheckPauseDash() const;
    // Stops the dash, turns to the held side and ignores the move buttons for 0.1 s.
    void PauseDasing();
    void onDisable() override;

private:
    engine::Routine DelayMove();
    bool moveLocked_ = false;
};

// The dash in the air: once per jump.
class JumpingDashHeroAction final : public DashHeroAction {
public:
    bool isDashed = false;

    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
};

// The jump: velocity integrated in the physics step, held while an air dash or air attack is
// requested, landing on the ground by ray (which clears the jump request).
class JumpingHeroAction final : public AbsHeroAction {
public:
    float startVelocity = 10.f;
    float gravity = -10.f;
    bool isGround = false;
    float velocity = 0.f; // units per second, up positive

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
};

// A fall without a jump. It runs after all per-frame work whatever the state, whenever it is
// not on the ground, so a new hero drops onto the ground from its first frame; every fall
// starts from rest.
class FallingHeroAction : public AbsHeroAction {
public:
    float gravity = -10.f;
    float velocity = 0.f;
    bool isGround = false;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void lateUpdate() override;
};

// The dying hero's fall: faster, without the fall animation.
class FallingWithoutAniHeroAction final : public FallingHeroAction {
public:
    void StartAction(StateControllerFsm& controller) override;
};
