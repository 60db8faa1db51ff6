#pragma once

#include "battle/fsm/FSM.h"
#include "enemies/bosses/anubis/BossAnubisController.h"
#include "enemies/bosses/core/BossAnim.h"
#include "enemies/bosses/core/StateAttackBoss.h"

namespace engine {
class Camera;
}

// The strike's hit box in skills 1, 3 and 5: open at "attack" of "skill1" or "skill5", closed
// at its completion.
class Attack1EventBossAnubisAction final : public AbsEnemyAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    BossAnimListener anim_;
};

// Skill 1: walks up to the hero and strikes, again and again, walking on if the hero left.
class Attack1BossAnubisAction final : public AbsBossAnubisAction {
public:
    int tempNumberAttack = 0;
    int m_NumberAttack = 0;
    bool canMoving = false;

    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void InitParameter() override;

private:
    BossAnimListener anim_;
};

// Skill 2: one volley from where it stands.
class Attack2BossAnubisAction final : public AbsBossAnubisAction {
public:
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void InitParameter() override {}

private:
    BossAnimListener anim_;
};

// Skill 3: runs at the hero and strikes once, stopping a little nearer or farther each time.
class Attack3BossAnubisAction final : public AbsBossAnubisAction {
public:
    float m_SpeedMove = 0.f;
    bool canMoving = false;

    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    void InitParameter() override;
    virtual void Moving();

private:
    BossAnimListener anim_;
};

// Skills 4 and 5: jumps out of sight (0.5 s), lands somewhere, falls (0.5 s) and attacks for
// `timeSkill`, as many times as the level says.
class AbsBossAnubisJumpAction : public AbsBossAnubisAction {
public:
    static constexpr float kJumpTime = 0.5f;
    int tempNumberAttack = 0;
    int m_NumberAttack = 0;
    float baseTime = 0.f; // the boss's own seconds into this use (they hold while it is frozen)
    FSM<StateAttackBoss> fsm{"StateAttack5"};
    float timeSkill = 0.f;

    void StartAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;

protected:
    // The jump begins; then the boss is placed while out of sight.
    virtual void OnJump() {}
    virtual void Land() = 0;
    virtual void OnAttack() = 0;
    virtual void OnAttackEnd() {}

private:
    void BuildPhases();
};

// Skill 4: lands 2 units inside the far edge of the view (never within 1 unit of the hero) and
// sweeps its eye laser for the length of "skill4".
class Attack4BossAnubisAction final : public AbsBossAnubisJumpAction {
public:
    static constexpr float OFF_SET_NEW_POSITION = 2.f;
    float f_widthCamDivide2 = 0.f;
    engine::Ref<engine::Camera> mainCam;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void InitParameter() override;

    // The landing x: near the view's edge on the other half of the arena from the boss.
    static float LandingX(float bossX, float heroX, float camX, float halfWidth, float borderL, float borderR);

protected:
    void Land() override;
    void OnAttack() override;
    void OnAttackEnd() override;
};

// Skill 5: lands 2 units from the hero on its side toward the arena's middle, facing it, and
// strikes.
class Attack5BossAnubisAction final : public AbsBossAnubisJumpAction {
public:
    static constexpr float OFFSET_POSITION = 2.f;

    void Init(StateControllerFsm& controller) override;
    void InitParameter() override;

    static float LandingX(float heroX, float borderL, float borderR);

protected:
    void OnJump() override;
    void Land() override;
    void OnAttack() override;
};
