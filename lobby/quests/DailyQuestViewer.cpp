/*
 * Hands the panel's controller to the quest rows and the clear-all row, and passes the overall
 * progress on; a list without a clear-all row simply skips those steps.
 */
#include "lobby/quests/DailyQuestViewer.h"

#include "lobby/quests/DailyQuestAllElement.h"
#include "lobby/quests/DailyQuestController.h"
#include "lobby/quests/DailyQuestElement.h"

void DailyQuestViewer::InitConstant(DailyQuestController& owner) {
    rows.Init(transElementParent.get(), jobElement, owner);
    if (DailyQuestAllElement* all = questAll.get()) all->InitConstant(owner);
}

void DailyQuestViewer::SetProgressAll(int current, int needed, bool claimedToday) {
    if (DailyQuestAllElement* all = questAll.get()) all->SetProgressGame(current, needed, claimedToday);
}
