/*
 * Turns a login day's reward into a stone by way of CONVERT_REWARD_TO_STONE; a reward type without
 * an entry there is no stone reward.
 */
#include "foundation/data/DailyLogin.h"

#include "engine/core/Random.h"
#include "foundation/core/enums/GameEnumConverts.h"
#include "foundation/data/StoneManager.h"

bool DailyLogin::IsStoneReward() const {
    return GameEnumConverts::CONVERT_REWARD_TO_STONE.contains(RewardType);
}

const Stone* DailyLogin::GetStone(const StoneManager& stones) const {
    const RARITY* rarity = GameEnumConverts::CONVERT_REWARD_TO_STONE.find(RewardType);
    if (!rarity) return nullptr;
    const auto list = stones.GetStoneByRarity(*rarity);
    if (list->empty()) return nullptr;
    // Needs a non-empty list and a range that leaves out its upper bound: three stones allow only
    // the indexes 0, 1 and 2.
    return (*list)[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list->size())))];
}
