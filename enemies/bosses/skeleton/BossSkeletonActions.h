#pragma once

#include "battle/fsm/FSM.h"
#include "enemies/bosses/core/BossAnim.h"
#include "enemies/bosses/core/StateAttackBoss.h"
#include "enemies/bosses/skeleton/BossSkeletonController.h"
#include "enemies/fsm/EnemyActions.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "engine/core/Math.h"

#include <string>

// Skills 1, 2 and 6: walks up to the hero and strikes a number of times in a row. The walk
// ends in range, or where the boss passed the hero (it strikes there, facing the old way).
class Attack1BossSkeletonAction : public AbsBossSkeletonAction {
public:
    int m_levelSkill = 0;
    float m_betweenDelay = 0.f;
    int m_numberAttack = 0;
    int tempCountAttack = 0;
    int direction = 1;
    engine::Vec3 tempPosHero{};
    bool completedMove = false;
    std::string m_aniSkill = "skill1";
    float m_rangleAttack = 0.f;
    TypeAttackEnemy typeCollider = TypeAttackEnemy::SKILL_1;

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    virtual void InitParameter();
    virtual void HandleEvent(const std::string& animation, const std::string& event);
    virtual void HandEndAttack(const std::string& animation);
    virtual void SetUpExitState();
    virtual void StartMoving();
    virtual void Moving();

protected:
    // The strikes of a walk-and-strike record at this use's level.
    void ReadStrikes(const SkillAttackBossSkeletonData& data);

private:
    BossAnimListener anim_;
};

class Attack2BossSkeletonAction final : public Attack1BossSkeletonAction {
public:
    void Init(StateControllerFsm& controller) override;
    void InitParameter() override;
};

class Attack3BossSkeletonAction final : public Attack1BossSkeletonAction {
public:
    void Init(StateControllerFsm& controller) override;
    void InitParameter() override;
};

class Attack6BossSkeletonAction final : public Attack1BossSkeletonAction {
public:
    void Init(StateControllerFsm& controller) override;
    void InitParameter() override;
};

// Skill 3's lunge: forward along the facing between "attack" and "end_attack" of "skill3".
class MovingAttackBossSkeletonAction final : public MovingAttackEnemyAction {
public:
    void InitParameter() override;
};

// Skill 4: the boss raises its sword and giant swords fall one after another where the hero
// stands; the skill lasts until the last one starts to fall.
class Attack4BossSkeletonAction final : public AbsBossSkeletonAction {
public:
    int m_levelSkill = 0;
    float m_betweenDelay = 0.f;
    int m_numberAttack = 0;
    std::string m_aniSkill = "skill4";

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    virtual void InitParameter();
    virtual void HandleEvent(const std::string& animation, const std::string& event);
    virtual void HandEndAttack(const std::string& animation);
    // The spawner's call after the last sword began to fall.
    void AttackComplete();

private:
    BossAnimListener anim_;
};

// Skill 5: fades out (0.5 s), raises hands from the ground under the hero one after another,
// fades back in (0.5 s). The boss takes no hit from its choice until the next skill's.
class Attack5BossSkeletonAction final : public AbsBossSkeletonAction {
public:
    static constexpr float OFFSET_SPAWN_HAND = 2.5f;
    static constexpr float kFadeTime = 0.5f;
    int m_levelSkill = 0;
    float m_betweenDelay = 0.f;
    float m_numberAttack = 0.f;
    int tempCountAttack = 0;
    engine::Vec3 posSpawn{};
    engine::Ref<engine::Object> sword; // the last hand made, kept between uses
    engine::Color colorEnd{1.f, 1.f, 1.f, 1.f};
    float baseTime = 0.f; // the boss's own seconds into this use (they hold while it is frozen)
    FSM<StateAttackBoss> fsm{"StateAttack5"};

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void Act(StateControllerFsm& controller) override;
    virtual void InitParameter();

    // Where the next hand rises: under the hero, unless that is within OFFSET_SPAWN_HAND of the
    // last hand; then that far past it on the hero's side plus `extra` (0..1). A hero exactly at
    // the last hand's x gets the new hand there.
    static float HandX(float heroX, bool hasLast, float lastX, float extra);

private:
    void Fade(float alpha);
    void SpawnHand(float secondsInAttack);
};
