#pragma once

#include "battle/bullets/VlyLinearShot.h"
#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/core/AbsBossStateController.h"
#include "enemies/bosses/core/BossStates.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "engine/core/Ref.h"

#include <vector>

class Lazer;

// The jackal-headed guardian: walking strikes, volleys straight ahead, a run and strike, jumps
// to the edge of the view to sweep its eye laser over the ground, and jumps onto the hero.
class BossAnubisController final : public AbsBossController {
public:
    static constexpr int NUMBER_SKILL = 5;
    static constexpr float FACTOR_DAMAGE_BULLET = 0.75f;
    static constexpr float FACTOR_DAMAGE_LAZER = 1.f;
    static constexpr float FIRE_RATE_LAZER = 4.f; // seconds of contact with the ray per damage tick

    // Per level index (a level past the end reads the last entry).
    std::vector<int> skill1Data{2};     // strikes per use
    std::vector<float> skill2Data{6.f}; // volley bullet speed, world units per second
    std::vector<float> skill3Data{8.f}; // running speed
    std::vector<int> skill4Data{1};     // laser sweeps per use
    std::vector<int> skill5Data{2};     // jump strikes per use
    engine::Ref<Lazer> lazer;

    void LoadTuning();

    void InitFistOther() override;
    int NumberSkill() const override { return NUMBER_SKILL; }
    int GetIdSkill() override { return AbsBossController::GetIdSkill(); }
    void StopSkills() override;
    // The eye laser for one sweep, and its end (the ray never outlives its sweep).
    void StartLaser();
    void StopLaser();
};

class BossAnubisStateController final : public AbsBossStateController {
public:
    engine::Ref<AbsEnemyAction> attack1EventAction;

protected:
    void InitSkillActions() override;
    void AddBossStates() override;
};

using IdleBossAnubisState = IdleBossState;
using TakeDamagedBossAnubisState = TakeDamagedBossState;
using Attack1BossAnubisState = BossSkillState<1>;
using Attack2BossAnubisState = BossSkillState<2>;
using Attack3BossAnubisState = BossSkillState<3>;
using Attack4BossAnubisState = BossSkillState<4>;
using Attack5BossAnubisState = BossSkillState<5>;

// Base of the Anubis skill actions: their start reads the use's values (InitParameter).
class AbsBossAnubisAction : public AbsEnemyAction {
public:
    BossAnubisController* bossAnubisController = nullptr;
    int m_levelSkill = 0;
    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    virtual void InitParameter() = 0;
};

// The volley of skill 2: straight ahead (270 facing right, 90 facing left) at the skill's
// speed; each bullet's picture turns to the side the boss faces as it leaves. Silent.
class VlyLinearBossAnubisShoot final : public VlyLinearShot {
public:
    BossAnubisController* enemyController = nullptr;

    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
    engine::Routine ShotCoroutine() override;
    void InitData();
};
