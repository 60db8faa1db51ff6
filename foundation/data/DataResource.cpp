/*
 * Uses the reward's value as a list index and, past the end, returns a reference to a static empty
 * string that outlives the call.
 */
#include "foundation/data/DataResource.h"

namespace {

const std::string& Entry(const std::vector<std::string>& list, REWARD reward) {
    static const std::string none;
    const auto index = static_cast<std::size_t>(reward);
    return index < list.size() ? list[index] : none;
}

} // namespace

const std::string& DataResource::GetRewardIcon(REWARD reward) const {
    return Entry(lsRewardIcon, reward);
}

const std::string& DataResource::GetFxIconReward(REWARD reward) const {
    return Entry(listFxIconReward, reward);
}
