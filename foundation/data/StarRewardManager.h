#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/StarReward.h"

#include <vector>

// The star rewards, one record per zone and difficulty.
struct StarRewardManager final : RecordTable<StarRewardManager, StarReward> {
    // The first record of the zone (counted from 1) and difficulty, or nothing.
    const StarReward* GetStarRewardByZoneAndDiff(int zone, LEVEL_DIFFICULT difficult) const {
        return FindFirst([=](const StarReward& s) { return s.Zone == zone && s.Difficult == difficult; });
    }

    std::vector<StarReward> lsStarReward;
    static constexpr RecordList<StarRewardManager, StarReward> records{"lsStarReward", &StarRewardManager::lsStarReward};
};
