#pragma once

#include "foundation/data/ScriptableObjectManager.h"
#include "foundation/data/StarReward.h"

#include <vector>

// The star rewards, one record per zone and difficulty.
class StarRewardManager final : public ScriptableObjectManager {
public:
    // The first record of the zone (counted from 1) and difficulty, or nothing.
    const StarReward* GetStarRewardByZoneAndDiff(int zone, LEVEL_DIFFICULT difficult) const;

    std::vector<StarReward> lsStarReward;
};
