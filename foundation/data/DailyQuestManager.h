#pragma once

#include "foundation/data/DailyQuest.h"
#include "foundation/data/RecordTable.h"

#include <vector>

using DailyQuestList = std::vector<const DailyQuest*>;

// The daily quests, in table order. Every list query answers a new list.
struct DailyQuestManager final : RecordTable<DailyQuestManager, DailyQuest> {
    // By id (the id map is built on the first call), or nothing.
    const DailyQuest* GetDailyQuestById(int id) const { return FindById(id); }
    // The candidates of a day's draw: the table shuffled with the engine's random source, then
    // walked keeping each quest that CanActive(levelCurrent) whose group is not yet kept (a
    // quest that is not active does not claim its group).
    DailyQuestList GetDailyQuestCanRandom(int levelCurrent) const;
    DailyQuestList GetDailyQuestByGroup(int idGroup) const;
    // The quests of a group with LevelRequest < levelCurrent < LevelDisable: both bounds
    // excluded, unlike CanActive.
    DailyQuestList GetDailyQuestByGroupAndActive(int idGroup, int levelCurrent) const;
    DailyQuestList GetDailyQuestCanActive(int levelCurrent) const;
    const std::vector<DailyQuest>& GetListDailyQuest() const { return listDailyQuest; }

    std::vector<DailyQuest> listDailyQuest;
    static constexpr RecordList<DailyQuestManager, DailyQuest> records{"listDailyQuest",
                                                                       &DailyQuestManager::listDailyQuest};
};
