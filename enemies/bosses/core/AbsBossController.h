#pragma once

#include "enemies/core/AbsEnemyController.h"
#include "enemies/core/EnemyParameter.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <vector>

// A boss's stats: every hit also tells the battle screen's boss bar. The bar never sees a
// negative health: a lethal hit shows as 0.
class BossParameter final : public EnemyParameter {
public:
    void TakeDamage(int amount) override;
};

// A boss: an enemy whose every attack is one of its numbered skills. The first attack of a
// spawn is skill 1, each later one a random other skill than the last. Skill values come from
// per-level tables indexed by GetLevelSkill().
class AbsBossController : public AbsEnemyController {
public:
    // Level index per attack: attack k (counted from 1) reads entry min(k, size - 1), so the
    // first attack reads entry 1 and entry 0 is read only by a one-entry table. Never empty.
    std::vector<int> levelSkill{0};
    int numberAttack = 0;   // attacks begun since the last spawn
    int idSkillCurrent = 0; // the skill of the attack in progress (or of the last), from 1

    void InitFirst(int id) override;
    void InitFistOther() override;
    // A fresh boss: no skill in progress, the count at 0, then the battle screen's banner.
    void Init(const EnemyData& data, WaveController& wave, std::vector<std::string> stones) override;

    // The battle camera frames a boss whole: the widest, the bat's spread wings, reach this far.
    float CameraFrameReach() const override { return 3.5f; }

    virtual int NumberSkill() const = 0;
    virtual int GetIdSkill();
    // The attack clock's call when an attack begins: the skill is chosen, then counted.
    virtual void UpdateSkill();
    virtual int GetLevelSkill() const;

    // Ends whatever a skill left running: tweens, open hit boxes; bosses add their own parts.
    virtual void StopSkills();
    // Flies the boss's root to `to` at `speed` units per second, after stopping any flight
    // under way; `onArrive` runs on arrival (never for a flight stopped before).
    engine::TweenHandle& Fly(engine::Vec3 to, float speed, engine::Ease ease, std::function<void()> onArrive);
};
