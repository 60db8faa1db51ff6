#pragma once

#include "foundation/data/Stone.h"
#include "foundation/save/OwedBattleReward.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class UserProfileController;

// Keeps a won battle's owed reward (OwedBattleReward) in step with the end of the battle, so
// that a close at any moment of it neither loses the reward nor pays it twice: the record is
// made at the last kill in the same store write as the level's clear, each credit of the
// victory panel is stored with its record update, the last one with the record's removal,
// and the next start pays what is left by the victory panel's own formulas.
class BattleRewardLedger final {
public:
    BattleRewardLedger() = delete;

    // The last kill: what an earlier battle left unpaid is paid first, then `clear` (the
    // level's clear and stars) and the new record go to the store as one write.
    static void Open(const OwedBattleReward& owed, UserProfileController* profile, const std::function<void()>& clear);
    // Pickups collected after the last kill (the fly-in): the battle's totals so far.
    static void Collected(int coinCollect, const std::map<int, int>& stones);
    // The card pick: the cards as dealt, then each card as it turns.
    static void Dealt(const std::vector<StoneDropDetail>& cards);
    static void Picked(const StoneDropDetail& card);

    // The victory panel's credits, each in one write with the record's update.
    static void PayGold(UserProfileController& profile, int amount);
    static void PayRewardStone(UserProfileController& profile, const StoneDropDetail& detail);
    static void PayCollectedStone(UserProfileController& profile, const StoneDropDetail& detail);

    // Pays a record left in the store by the victory panel's formulas, in one write with its
    // removal; a first clear's missing picks are turned from its deck on the game's seeded
    // random source (a deck is dealt first when the battle closed before it was).
    static void Settle(UserProfileController& profile);
    // Makes Settle the start-up's settler of left-over records.
    static void Register();

    // The gold a win credits at once: the collected gold, the level's reward (all of it on a
    // first clear, 15 % otherwise) and the skin's share of each.
    static int Gold(int coinCollect, int coinReward, bool firstWin, float rewardGold);
    // Turned cards merged by stone, in turn order: the stones a first clear wins.
    static std::vector<std::pair<int, int>> MergedPicks(const std::vector<std::pair<int, int>>& picks);
};
