#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/ShopRecords.h"

#include <vector>

// The chest offers, in table order. The id lookup builds its map on the first call and answers
// nothing for an unknown id.
struct ShopChestManager final : RecordTable<ShopChestManager, ShopChest> {
    const ShopChest* GetChestById(int id) const { return FindById(id); }
    const std::vector<ShopChest>& GetAllChest() const { return listShopChest; }
    std::vector<ShopChest> listShopChest;
    static constexpr RecordList<ShopChestManager, ShopChest> records{"listShopChest", &ShopChestManager::listShopChest};
};
