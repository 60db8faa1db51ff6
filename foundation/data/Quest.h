#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>
#include <vector>

// A reward kind and amount.
struct RewardItem {
    REWARD typeReward = REWARD::GOLD;
    int numberReward = 0;

    static constexpr auto Fields() {
        return std::tuple{RequiredField("typeReward", &RewardItem::typeReward),
                          RequiredField("numberReward", &RewardItem::numberReward)};
    }
};

// One achievement: a ladder of targets of one counted kind, each with its reward.
struct Quest {
    int ID = 0;
    std::string Name{}; // "{0}" stands for the current tier's target
    TYPE_QUEST TypeQuest = TYPE_QUEST::COLLECT_GOLD;
    std::vector<int> Amount{};         // the target of each tier, in claim order
    std::vector<RewardItem> rewards{}; // the reward of each tier

    // After the last tier the last one repeats. An empty ladder (a data error the check
    // reports) reads as a target of 0 and no reward.
    int GetAmount(int numberClaim) const;
    RewardItem GetReward(int numberClaim) const;
    std::string GetName(int numberClaim) const;

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Quest::ID), Field{"Name", &Quest::Name},
                          Field{"TypeQuest", &Quest::TypeQuest}, Field{"Amount", &Quest::Amount},
                          Field{"rewards", &Quest::rewards}};
    }
};
