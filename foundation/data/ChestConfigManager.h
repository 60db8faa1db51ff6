#pragma once

#include "foundation/data/Chest.h"
#include "foundation/data/RecordTable.h"

#include <vector>

// The six chests, in table order.
struct ChestConfigManager final : RecordTable<ChestConfigManager, Chest> {
    // By id (the id map is built on the first call), or nothing.
    const Chest* GetChestByID(int id) const { return FindById(id); }
    const std::vector<Chest>& GetAllChest() const { return listChest; }

    std::vector<Chest> listChest;
    static constexpr RecordList<ChestConfigManager, Chest> records{"listChest", &ChestConfigManager::listChest};
};
