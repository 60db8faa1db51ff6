/*
 * Answers what can be claimed or redrawn today and carries out the change of day. The questions
 * are worked out afresh from the manager's current list and the saved flags, with no state kept
 * here. RefreshForNewDay is the guarded way in; ResetAll itself redraws whenever it is called.
 */
#include "lobby/quests/DailyQuestDay.h"

#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/SavedDailyQuestProgress.h"
#include "lobby/quests/DailyQuestCurrentManager.h"

using PP = PlayerPrefManager;

namespace DailyQuestDay {

std::vector<const DailyQuest*> CurrentQuests() {
    const DailyQuestManager& table = GameDatabase::Instance().dailyRequestManager;
    std::vector<const DailyQuest*> quests;
    for (int id : DailyQuestCurrentManager::Instance().GetIdQuests()) {
        if (const DailyQuest* quest = table.GetDailyQuestById(id)) quests.push_back(quest);
    }
    return quests;
}

int ClaimedCount() {
    int claimed = 0;
    for (const DailyQuest* quest : CurrentQuests()) claimed += PP::IsClaimDailyQuest(quest->ID) ? 1 : 0;
    return claimed;
}

bool CanClaimAll() {
    return ClaimedCount() >= GameConst::DailyQuest::QUEST_NUMBER_TO_COMPLELED && !PP::IsClaimQuestAll();
}

bool CanClaim(const DailyQuest& quest) {
    return quest.IsDone(SavedDailyQuestProgress::Instance()) && !PP::IsClaimDailyQuest(quest.ID);
}

bool CanRefreshAll() { return !PP::ToDayRefreshQuestDaily(); }

void ResetAll() {
    engine::Prefs::Group save(engine::Prefs::instance());
    PP::SetIsClaimQuestAll(false);
    DailyQuestCurrentManager& manager = DailyQuestCurrentManager::Instance();
    // Claims are cleared before the draws, while the list still names the old quests.
    for (int id : manager.GetIdQuests()) PP::SetClaimedDailyQuest(id, false);
    const int rows = static_cast<int>(manager.GetIdQuests().size());
    // Row 0 avoids all the old groups; row 1 avoids row 0's new group but may get its old one.
    for (int row = 0; row < rows; ++row) manager.ResetQuest(row);
}

bool RefreshForNewDay() {
    if (!CanRefreshAll()) return false;
    // Groups the flag with the draws, so that they are saved together.
    engine::Prefs::Group save(engine::Prefs::instance());
    ResetAll();
    PP::SetToDayRefreshQuestDaily(true);
    return true;
}

} // namespace DailyQuestDay
