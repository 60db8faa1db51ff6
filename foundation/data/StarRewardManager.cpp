/*
 * Finds a star reward by scanning the table in order; the first match wins, and no match gives
 * null.
 */
#include "foundation/data/StarRewardManager.h"

const StarReward* StarRewardManager::GetStarRewardByZoneAndDiff(int zone, LEVEL_DIFFICULT difficult) const {
    for (const auto& reward : lsStarReward) {
        if (reward.Zone == zone && reward.Difficult == difficult) return &reward;
    }
    return nullptr;
}
