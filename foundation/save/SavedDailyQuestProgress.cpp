/*
 * Holds no progress of its own: reads and resets go straight to PlayerPrefManager, through one
 * shared object built on first use.
 */
#include "foundation/save/SavedDailyQuestProgress.h"

#include "foundation/save/PlayerPrefManager.h"

SavedDailyQuestProgress& SavedDailyQuestProgress::Instance() {
    static SavedDailyQuestProgress progress;
    return progress;
}

int SavedDailyQuestProgress::GetAmount(TYPE_DAILY_QUEST type) const { return PlayerPrefManager::GetAmountDailyQuest(type); }

void SavedDailyQuestProgress::Reset(TYPE_DAILY_QUEST type) { PlayerPrefManager::ResetAmountDailyQuest(type); }
