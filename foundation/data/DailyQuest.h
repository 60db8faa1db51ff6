#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>

// Where the day's progress of each kind of daily quest is counted (the save layer's
// "daily_quest{0}" counters).
class DailyQuestProgress {
public:
    virtual ~DailyQuestProgress() = default;
    virtual int GetAmount(TYPE_DAILY_QUEST type) const = 0;
    virtual void Reset(TYPE_DAILY_QUEST type) = 0;
};

// One daily quest.
struct DailyQuest {
    int ID = 0;
    TYPE_DAILY_QUEST QuestType = TYPE_DAILY_QUEST::NONE;
    std::string Content{}; // "{0}" stands for AmountRequest
    int AmountRequest = 0;
    int LevelRequest = 0; // the player levels in which it can be drawn, both included
    int LevelDisable = 0;
    int Group = 0; // at most one quest of a group is drawn
    REWARD RewardType = REWARD::GOLD;
    int RewardNumber = 0;

    std::string GetContent() const;
    bool CanActive(int levelCurrent) const;
    int GetAmountCurrent(const DailyQuestProgress& progress) const;
    void ResetAmountCurrent(DailyQuestProgress& progress) const;
    // "progress/AmountRequest".
    std::string GetProgessQuest(const DailyQuestProgress& progress) const;
    bool IsDone(const DailyQuestProgress& progress) const;

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &DailyQuest::ID), Field{"QuestType", &DailyQuest::QuestType},
                          Field{"Content", &DailyQuest::Content}, Field{"AmountRequest", &DailyQuest::AmountRequest},
                          Field{"LevelRequest", &DailyQuest::LevelRequest},
                          Field{"LevelDisable", &DailyQuest::LevelDisable}, Field{"Group", &DailyQuest::Group},
                          Field{"RewardType", &DailyQuest::RewardType},
                          Field{"RewardNumber", &DailyQuest::RewardNumber}};
    }
};
