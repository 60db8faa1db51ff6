#pragma once

#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/core/AbsBossStateController.h"
#include "enemies/bosses/core/BossStates.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "engine/core/Ref.h"

#include <vector>

// The bat boss's skill records, per level index (a level past the end reads the last entry).
// Speeds in world units per second, times in seconds.
struct Skill1BossBatData {
    std::vector<float> m_speedAttack{5.f}; // flight toward the hero
    std::vector<float> m_timeSkill{4.f};   // longest the skill may take
};
struct Skill2BossBatData {
    float m_betweenDelay = 1.f;            // pause between dashes
    std::vector<float> m_speedAttack{12.f}; // dash speed
    std::vector<int> m_numberAttack{2};     // dashes per use
};
struct Skill3BossBatData {
    float m_betweenDelay = 1.2f;           // start of one charged shot to the next (also the shot's)
    std::vector<float> m_speedBullet{6.f};
    std::vector<int> m_numberBullet{3};    // charged shots per use
};
struct Skill4BossBatData {
    float m_betweenDelay = 0.2f;           // part of the record; nothing reads it
    std::vector<float> m_speedBullet{5.f};
    std::vector<int> m_numberBullet{5};    // bullets per way
    std::vector<int> m_numberWay{5};
};

// The giant bat: a flying strike, dashes across the arena from beyond its borders, a series
// of charged shots and one charged spread.
class BossBatEnemyController final : public AbsBossController {
public:
    static constexpr int INDEX_WAVE_SKILL_3 = 0;
    static constexpr int INDEX_WAVE_SKILL_4 = 1;
    static constexpr float FACTOR_DAMAGE_BULLET_SKILL_3 = 0.75f;
    static constexpr float FACTOR_DAMAGE_BULLET_SKILL_4 = 0.75f;
    static constexpr int NUMBER_SKILL = 4;

    // The charging ball in front of the bat while a charged shot builds up; hidden otherwise.
    engine::Ref<engine::Object> bulletFake;
    Skill1BossBatData skill1Data;
    Skill2BossBatData skill2Data;
    Skill3BossBatData skill3Data;
    Skill4BossBatData skill4Data;

    // The records over the shipped tuning.
    void LoadTuning();

    void InitFistOther() override;
    int NumberSkill() const override { return NUMBER_SKILL; }
    void StopSkills() override;
    void ShowBulletFake(bool show);
};

class BossBatStateController final : public AbsBossStateController {
protected:
    void InitSkillActions() override;
    void AddBossStates() override;
};

using IdleBossBatState = IdleBossState;
using TakeDamagedBossBatState = TakeDamagedBossState;
using Attack1BossBatState = BossSkillState<1>;
using Attack2BossBatState = BossSkillState<2>;
using Attack3BossBatState = BossSkillState<3>;
using Attack4BossBatState = BossSkillState<4>;

// Base of the bat boss's skill actions.
class AbsBossBatAction : public AbsEnemyAction {
public:
    BossBatEnemyController* bossBatController = nullptr;
    void Init(StateControllerFsm& controller) override;
};
