/*
 * Turns a claim count into the target, reward or name of an achievement's tier, through one shared
 * clamped lookup.
 */
#include "foundation/data/Quest.h"

#include "foundation/core/ui/TextFormat.h"

#include <algorithm>

namespace {

template <typename T>
T Tier(const std::vector<T>& list, int numberClaim) {
    // Must come first: an empty list would make last -1 and give clamp reversed bounds.
    if (list.empty()) return T{};
    const auto last = static_cast<int>(list.size()) - 1;
    // With three tiers, counts 0, 1, 2 and 5 pick indexes 0, 1, 2 and 2.
    return list[static_cast<std::size_t>(std::clamp(numberClaim, 0, last))];
}

} // namespace

int Quest::GetAmount(int numberClaim) const {
    return Tier(Amount, numberClaim);
}

RewardItem Quest::GetReward(int numberClaim) const {
    return Tier(rewards, numberClaim);
}

std::string Quest::GetName(int numberClaim) const {
    return formatText(Name, GetAmount(numberClaim));
}
