#pragma once

#include "foundation/data/Chest.h"
#include "foundation/data/IdIndex.h"
#include "foundation/data/ScriptableObjectManager.h"

#include <vector>

// The six chests, in table order.
class ChestConfigManager final : public ScriptableObjectManager {
public:
    // By id (the id map is built on the first call), or nothing.
    const Chest* GetChestByID(int id) const { return dictChest_.FindById(listChest, id); }
    const std::vector<Chest>& GetAllChest() const { return listChest; }

    std::vector<Chest> listChest;

private:
    IdIndex dictChest_;
};
