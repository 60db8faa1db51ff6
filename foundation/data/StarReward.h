#pragma once

#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/RecordFields.h"

#include <tuple>
#include <vector>

// The star rewards of one zone and difficulty: step k pays Amount[k] of Reward once the zone
// holds Star[k] stars.
struct StarReward {
    int Zone = 1; // counted from 1 (the claim flags count zones from 0)
    LEVEL_DIFFICULT Difficult = LEVEL_DIFFICULT::NORMAL;
    std::vector<int> Star{};
    REWARD Reward = REWARD::GOLD;
    std::vector<int> Amount{};

    static constexpr auto Fields() {
        return std::tuple{KeyField("Zone", &StarReward::Zone), KeyField("Difficult", &StarReward::Difficult),
                          Field{"Star", &StarReward::Star}, Field{"Reward", &StarReward::Reward},
                          Field{"Amount", &StarReward::Amount}};
    }
};
