#pragma once

#include "enemies/bosses/bat/BossBatEnemyController.h"
#include "enemies/bosses/core/BossAnim.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

// Skill 1: flies at the hero, to one unit before it on the bat's side and one unit up, and
// strikes once in range; the skill gives up after its time limit.
class Attack1BossBatAction final : public AbsBossBatAction {
public:
    static constexpr engine::Vec3 OFFSET_MOVE_TO_HERO_RIGHT{1.f, 1.f, 0.f};
    static constexpr engine::Vec3 OFFSET_MOVE_TO_HERO_LEFT{-1.f, 1.f, 0.f};
    int levelSkill = 0;
    float speedAttack = 0.f;
    float timeSkill = 0.f;
    float timeStartAttack = 0.f;
    bool canMove = false; // kept between uses: the first frame of the object's first use only measures
    bool attacked = false;

    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;

private:
    BossAnimListener anim_;
};

// Skill 2: leaves the arena on the hero's side, then dashes across it from border to border,
// each dash announced by the warning on the side the bat comes from.
class Attack2BossBatAction final : public AbsBossBatAction {
public:
    static constexpr float OFF_SET_DASH = 4.f;
    static constexpr float POSITION_DASH_Y = -0.7f;
    static constexpr float TIME_WARNING_DASH = 0.5f;
    int m_levelSkill = 0;
    float m_betweenDelay = 0.f;
    float m_speedAttack = 0.f;
    int m_numberAttack = 0;
    int tempCountAttack = 0;
    engine::Vec3 tempPosBat{1.f, POSITION_DASH_Y, 1.f};

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

    // Where a dash toward `side` (+1 right) ends: beyond that border.
    static float DashEndX(int side);

private:
    engine::Routine DashRoutine(float pause);
    void Dash();
    void Warning() const;
};

// Skill 3: flies to a shooting point near the far end of the arena and fires a series of
// charged shots, one burst per charge.
class Attack3BossBatAction final : public AbsBossBatAction {
public:
    static constexpr engine::Vec3 SIZE_BULLET{3.f, 3.f, 3.f};
    engine::Vec3 posBossMoveTo{1.f, 1.f, 1.f};
    int m_NumberBullet = 0;
    float m_betweenDelay = 0.f;
    int tempNumberBulletShoot = 0;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    engine::Routine Shooting();
    BossAnimListener anim_;
};

// Skill 4: the same flight, then one charged spread shot.
class Attack4BossBatAction final : public AbsBossBatAction {
public:
    static constexpr engine::Vec3 SIZE_BULLET{1.f, 1.f, 1.f};
    engine::Vec3 posBossMoveTo{1.f, 1.f, 1.f};

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;

private:
    engine::Routine Shooting();
    BossAnimListener anim_;
};

// The shooting point of skills 3 and 4: 2 units inside the border away from the bat's half of
// the arena (the far side for a bat exactly in the middle is the right), 2 units up.
engine::Vec3 BatShootingPoint(float bossX);
// Shows the charging ball and grows it from nothing to `size` over 0.7 s.
void ChargeBall(BossBatEnemyController& bat, engine::Vec3 size);
