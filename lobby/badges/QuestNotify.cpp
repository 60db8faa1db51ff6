/*
 * Compares each achievement's progress with its next unclaimed tier and lights on the first one
 * reached.
 */
#include "lobby/badges/QuestNotify.h"

#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

bool QuestNotify::CanClaim(const Quest& quest, const DataPlayer& player) {
    const int claims = PlayerPrefManager::GetNumberClaimQuest(quest.TypeQuest);
    // The claim count is also the next tier's index: with 3 tiers and 1 claim, tier 1 is tested;
    // at 3 claims the size check stops before GetAmount.
    return claims < static_cast<int>(quest.Amount.size()) &&
           player.dataQuest.get(quest.TypeQuest, 0) >= quest.GetAmount(claims);
}

bool QuestNotify::CanShow() {
    const DataController* root = dataController();
    if (!root) return false;
    const DataPlayer& player = root->UserProfile().dataPlayer();
    for (const Quest& quest : GameDatabase::Instance().questManager.GetAllQuest()) {
        if (CanClaim(quest, player)) return true;
    }
    return false;
}
