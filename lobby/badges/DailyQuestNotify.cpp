/*
 * Refreshes the day's quests ahead of testing them, at set-up and on a day change.
 */
#include "lobby/badges/DailyQuestNotify.h"

#include "foundation/core/events/EventGlobalManager.h"
#include "lobby/quests/DailyQuestDay.h"

void DailyQuestNotify::Init() {
    DailyQuestDay::RefreshForNewDay();
    // Dropping old listeners first keeps a repeated Init from hearing newDay twice.
    listening_.clear();
    listening_.on(EventGlobalManager::Instance().newDay, this, &DailyQuestNotify::OnNewDay);
    AbsNotify::Init();
}

void DailyQuestNotify::OnNewDay() {
    DailyQuestDay::RefreshForNewDay();
    SetStateShow(CanShow());
}

bool DailyQuestNotify::CanShow() {
    for (const DailyQuest* quest : DailyQuestDay::CurrentQuests()) {
        if (DailyQuestDay::CanClaim(*quest)) return true;
    }
    // Reached only when no single quest can be claimed.
    return DailyQuestDay::CanClaimAll();
}
