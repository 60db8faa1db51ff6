#pragma once

#include "foundation/data/DailyQuest.h"

// The day's progress of the daily quests as the save layer keeps it ("daily_quest{0}").
class SavedDailyQuestProgress final : public DailyQuestProgress {
public:
    static SavedDailyQuestProgress& Instance();

    int GetAmount(TYPE_DAILY_QUEST type) const override;
    // Writes 0, without the badge.
    void Reset(TYPE_DAILY_QUEST type) override;
};
