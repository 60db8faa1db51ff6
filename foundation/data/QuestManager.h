#pragma once

#include "foundation/data/IdIndex.h"
#include "foundation/data/Quest.h"
#include "foundation/data/ScriptableObjectManager.h"

#include <vector>

// The achievements, one per counted kind, in table order.
class QuestManager final : public ScriptableObjectManager {
public:
    // By id (the id map is built on the first call), or nothing.
    const Quest* GetQuestById(int id) const { return dictQuest_.FindById(listQuest, id); }
    const std::vector<Quest>& GetAllQuest() const { return listQuest; }

    std::vector<Quest> listQuest;

private:
    IdIndex dictQuest_;
};
