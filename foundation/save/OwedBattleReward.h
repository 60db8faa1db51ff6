#pragma once

#include "foundation/core/enums/BattleEnums.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class UserProfileController;

// What a won battle still owes the player: written at the last kill in the same store write as
// the level's clear, brought up to date as the battle's end goes on (pickups flying in, the
// cards dealt and turned, each credit of the victory panel) and removed with the last credit.
// A record left in the store (the app closed at any moment in between) is paid at the next
// start, so the reward of a win is paid exactly once. Stones are (stone id, amount) pairs.
struct OwedBattleReward {
    static constexpr std::string_view kKey = "battle_reward_owed";

    int level = 1;
    LEVEL_DIFFICULT difficult = LEVEL_DIFFICULT::NORMAL;
    bool firstWin = false;
    int coinCollect = 0; // the collected gold as the victory panel gets it (the pickups x 3)
    // Picked up in the battle, in the order the victory panel credits them.
    std::vector<std::pair<int, int>> stonesCollected;
    // A first clear's dealt cards, and the cards turned so far, in turn order.
    std::vector<std::pair<int, int>> deck;
    std::vector<std::pair<int, int>> picks;
    // What the victory panel has credited: the gold, the first merged picks, the first stones
    // picked up.
    bool goldPaid = false;
    int rewardStonesPaid = 0;
    int collectedStonesPaid = 0;

    bool operator==(const OwedBattleReward&) const = default;

    // The record in the store; none when there is none. An unreadable one is logged and
    // dropped, as it can pay nothing.
    static std::optional<OwedBattleReward> Read();
    // Stores the record (not flushed: it belongs to the write it is made in).
    static void Write(const OwedBattleReward& owed);
    static void Erase();

    // Who pays a record left over from an earlier run; the battle registers it, as the
    // formulas are the victory panel's. Start-up calls Settle once the profile is loaded.
    using Settler = void (*)(UserProfileController& profile);
    static void SetSettler(Settler settler);
    static void Settle(UserProfileController& profile);
};
