#pragma once

#include "foundation/data/Quest.h"
#include "foundation/data/RecordTable.h"

#include <vector>

// The achievements, one per counted kind, in table order.
struct QuestManager final : RecordTable<QuestManager, Quest> {
    // By id (the id map is built on the first call), or nothing.
    const Quest* GetQuestById(int id) const { return FindById(id); }
    const std::vector<Quest>& GetAllQuest() const { return listQuest; }

    std::vector<Quest> listQuest;
    static constexpr RecordList<QuestManager, Quest> records{"listQuest", &QuestManager::listQuest};
};
