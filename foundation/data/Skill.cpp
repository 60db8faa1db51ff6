/*
 * Computes a skill's level values as a starting value plus a step per level.
 */
#include "foundation/data/Skill.h"

SkillData Skill::GetSkillDataByLevel(int level) const {
    const float x = level <= 0 ? 0.f : static_cast<float>(level - 1);
    SkillData data;
    data.Power = static_cast<int>(Power + x * PowerUp);
    data.PowerPercent = static_cast<int>(PowerPercent + x * PowerPercentUp);
    data.PowerPertick = static_cast<int>(PowerPerTick + x * PowerPerTickUp);
    data.Duration = Duration + x * DurationUp;
    data.PriceUpgrade = static_cast<int>(static_cast<float>(PriceUpgradeStart) + x * UpgradeStep);
    return data;
}

int Skill::GetPriceUpgrade(int level) const {
    // Start 100 and step 50 give 200 at level 3, and 50 at level 0.
    return static_cast<int>(static_cast<float>(PriceUpgradeStart) + UpgradeStep * static_cast<float>(level - 1));
}
