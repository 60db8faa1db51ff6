#pragma once

#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/core/AbsBossStateController.h"
#include "enemies/bosses/core/BossStates.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class BossSkillSwordController;

// The skeleton boss's skill records, per level index (a level past the end reads the last
// entry). Counts at least 1, times and speeds above 0.
struct SkillAttackBossSkeletonData {
    std::vector<int> m_numberAttack{1}; // strikes in a row
    float m_timeDelay = 0.3f;           // read, but strikes follow one another at once
};
struct Skill3BossSkeletonData {
    std::vector<float> speedAttack{8.f}; // lunge speed, world units per second
};
struct SkillAttackAndDelayData {
    std::vector<int> numberSword{3};    // swords (skill 4) or hands (skill 5) per use
    std::vector<float> timeDelay{1.f};  // seconds between two of them
};

// The giant skeleton: three walking strikes, a lunge, a rain of swords on the hero and hands
// out of the ground while it fades away, immune to every hit.
class BossSkeletonController final : public AbsBossController {
public:
    static constexpr int NUMBER_SKILL = 6;
    static constexpr float FACTOR_DAMAGE_SKILL_4 = 0.5f;
    static constexpr float FACTOR_DAMAGE_SKILL_5 = 0.5f;

    SkillAttackBossSkeletonData skill1Data{{2}};
    SkillAttackBossSkeletonData skill2Data{{1}};
    Skill3BossSkeletonData skill3Data;
    SkillAttackAndDelayData skill4Data;
    SkillAttackAndDelayData skill5Data{{4}, {0.6f}};
    SkillAttackBossSkeletonData skill6Data{{3}};
    std::string skill5;                          // the ground hand's template
    engine::Ref<BossSkillSwordController> skill4; // the sword spawner on the boss

    void LoadTuning();

    void InitFistOther() override;
    int NumberSkill() const override { return NUMBER_SKILL; }
    int GetIdSkill() override { return AbsBossController::GetIdSkill(); }
    // Every hit is dropped whole while skill 5 is the current skill.
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE type, engine::Object* instigator, bool isCritical, float force,
                    bool interruptAttack) override;
    void StopSkills() override;
};

class BossSkeletonStateController final : public AbsBossStateController {
public:
    engine::Ref<AbsEnemyAction> movingAttackAction;

protected:
    void InitSkillActions() override;
    void AddBossStates() override;
};

using IdleBosssSkeletonState = IdleBossState;
using TakeDamagedBossSkeletonState = TakeDamagedBossState;
using Attack1BossSkeletonState = BossSkillState<1>;
using Attack2BossSkeletonState = BossSkillState<2>;
using Attack3BossSkeletonState = BossSkillState<3>;
using Attack4BossSkeletonState = BossSkillState<4>;
using Attack5BossSkeletonState = BossSkillState<5>;
using Attack6BossSkeletonState = BossSkillState<6>;

class AbsBossSkeletonAction : public AbsEnemyAction {
public:
    BossSkeletonController* bossSkeletonController = nullptr;
    void Init(StateControllerFsm& controller) override;
};
