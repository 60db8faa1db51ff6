/*
 * Draws a chest's contents, merges them into one reward and adds that reward to the profile.
 * DrawChest returns a plain value, so a caller can keep it and grant it again; GrantChest stores
 * it, then reports to analytics and tells listeners about a new key.
 */
#include "lobby/chest/ChestReward.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/data/Chest.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"

#include <algorithm>

namespace {

constexpr int kKeyChestAmount = 10;

} // namespace

void MergeStones(std::vector<StoneDropDetail>& merged, const std::vector<StoneDropDetail>& drawn) {
    for (const StoneDropDetail& pair : drawn) {
        // Later steps read the stone without a check, so entries lacking one stop here.
        if (!pair.stone) continue;
        const auto it = std::find_if(merged.begin(), merged.end(), [&pair](const StoneDropDetail& m) {
            return m.stone->ID == pair.stone->ID;
        });
        if (it != merged.end()) {
            // Draws of 2 of stone 7, 1 of stone 9 and 3 of stone 7 end as 5 and 1.
            it->amount += pair.amount;
        } else if (pair.amount != 0) {
            merged.push_back(pair);
        }
    }
}

ChestReward DrawChest(const Chest& chest, int times) {
    ChestReward reward;
    for (int i = 0; i < times; ++i) MergeStones(reward.stones, GameUtils::Instance().OpenChest(chest));
    reward.gold = chest.Gold * times;
    reward.gem = chest.Gem * times;
    // The test is for equality: ten SUPER_CHEST openings give one key, nine or eleven give none.
    reward.keys = chest.ID == static_cast<int>(ID_CHEST::SUPER_CHEST) && times == kKeyChestAmount ? 1 : 0;
    return reward;
}

void GrantChest(const ChestReward& reward, const char* reason) {
    DataController* root = DataController::Instance();
    if (!root) return;
    UserProfileController& profile = root->UserProfile();
    {
        engine::Prefs::Group group(engine::Prefs::instance());
        for (const StoneDropDetail& pair : reward.stones) profile.UpdateStone(pair.stone->ID, pair.amount);
        profile.UpdateCoin(reward.gold);
        profile.UpdateGem(reward.gem);
        if (reward.keys > 0) profile.UpdateKey(reward.keys);
    }
    GameAnalytics::LogEarnGem(reason, reward.gem);
    GameAnalytics::LogEarnCoin(reason, reward.gold);
    // Raised after the block, so listeners find the new key count already updated.
    if (reward.keys > 0) {
        if (EventMainMenuManager* hub = EventMainMenuManager::instance()) hub->delegateOnKeyChange();
    }
}
