#pragma once

#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/helpers/Singleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillor::System::Star {

// One of a level's three stars.
class IConditionStar {
public:
    virtual ~IConditionStar() = default;
    virtual bool CheckStar() const = 0;
};

// The first star: winning is enough.
class DefaultCondtion final : public IConditionStar {
public:
    bool CheckStar() const override { return true; }
};

// Won in fewer whole seconds than the level's time for the difficulty.
class TimeCondition final : public IConditionStar {
public:
    TimeCondition(std::function<int()> timePlay, int timeToPass)
        : timePlay_(std::move(timePlay)), timeToPass_(timeToPass) {}
    bool CheckStar() const override { return timePlay_ && timePlay_() < timeToPass_; }

private:
    std::function<int()> timePlay_;
    int timeToPass_;
};

// Lost less than 30 % of the hero's maximum health over the battle.
class HpHeroCondtion final : public IConditionStar {
public:
    static constexpr float kShare = 0.3f;
    HpHeroCondtion(std::function<int()> hpMinusTotal, std::function<int()> hpMax)
        : hpMinusTotal_(std::move(hpMinusTotal)), hpMax_(std::move(hpMax)) {}
    bool CheckStar() const override;

private:
    std::function<int()> hpMinusTotal_;
    std::function<int()> hpMax_;
};

// Which stars a won story battle earned, stored per level and difficulty.
class StarLevelManager final : public Singleton<StarLevelManager> {
public:
    bool isInit = false;
    std::vector<std::unique_ptr<IConditionStar>> condtionStar; // default, time, health

    // Where the time and health stars read the battle; set before the first win.
    std::function<int()> timePlay;
    std::function<int()> hpMinusTotal;
    std::function<int()> hpMax;

    void InitCondition();
    std::vector<int> GetStarAchieved();
    // Stores the stars when they are at least as many as stored, advances the star quest by
    // the new ones, and always keeps them as this battle's stars.
    std::vector<int> GetAndSaveStarAchieved(int level, LEVEL_DIFFICULT difficult);
};

} // namespace Quillor::System::Star
