#pragma once

#include "foundation/core/enums/QuestEnums.h"

#include <memory>

// Where daily-quest progress goes. The foundation counts progress (gold gained and spent) but
// the daily quests belong to the lobby, so the lobby provides the sink at start-up. Until it
// does, progress is stored straight through the save layer, so none is lost.
class IDailyQuestSink {
public:
    virtual ~IDailyQuestSink() = default;

    // Adds amount (0 or more) to the progress of that kind of action.
    virtual void UpdateQuestDaily(TYPE_DAILY_QUEST type, int amount) = 0;

    // Null puts back the save layer's sink.
    static void Register(std::unique_ptr<IDailyQuestSink> sink);
    static IDailyQuestSink& Current();
};
