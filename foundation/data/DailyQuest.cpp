/*
 * Answers questions about one quest from its own limits and a progress counter passed in. The
 * counter is found by QuestType, not by ID, so quests of the same type share their progress and
 * are reset together.
 */
#include "foundation/data/DailyQuest.h"

#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/TextFormat.h"

std::string DailyQuest::GetContent() const {
    return formatText(Content, AmountRequest);
}

bool DailyQuest::CanActive(int levelCurrent) const {
    // With LevelRequest 5 and LevelDisable 10, levels 5 and 10 pass, 4 and 11 do not.
    return LevelRequest <= levelCurrent && levelCurrent <= LevelDisable;
}

int DailyQuest::GetAmountCurrent(const DailyQuestProgress& progress) const {
    return progress.GetAmount(QuestType);
}

void DailyQuest::ResetAmountCurrent(DailyQuestProgress& progress) const {
    progress.Reset(QuestType);
}

std::string DailyQuest::GetProgessQuest(const DailyQuestProgress& progress) const {
    return formatText(GameString::PercentString, GetAmountCurrent(progress), AmountRequest);
}

bool DailyQuest::IsDone(const DailyQuestProgress& progress) const {
    // Progress beyond the request still counts as done.
    return GetAmountCurrent(progress) >= AmountRequest;
}
