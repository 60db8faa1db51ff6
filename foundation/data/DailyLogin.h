#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>

class StoneManager;
struct Stone;

// One day of the login calendar.
struct DailyLogin {
    int Day = 0; // its number in the cycle, from 1: the record at cycle position i has Day i + 1
    REWARD RewardType = REWARD::GOLD;
    int Amount = 0;
    bool HightLight = false;   // drawn highlighted until claimed
    bool DoubleReward = false; // the claim panel offers to double it
    std::string icon{};          // sprite

    // A stone tier (TIER_I_STONE to TIER_IV_STONE).
    bool IsStoneReward() const;
    // For a stone day, a random stone of the tier's rarity (each call may give another one),
    // or nothing when the table has none of it; nothing for any other day. It refills the
    // stone table's shared list (StoneManager::GetStoneByRarity).
    const Stone* GetStone(const StoneManager& stones) const;

    static constexpr auto Fields() {
        return std::tuple{IdField("Day", &DailyLogin::Day), Field{"RewardType", &DailyLogin::RewardType},
                          Field{"Amount", &DailyLogin::Amount}, Field{"HightLight", &DailyLogin::HightLight},
                          Field{"DoubleReward", &DailyLogin::DoubleReward}, Field{"icon", &DailyLogin::icon}};
    }
};
