#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/ShopRecords.h"

#include <vector>

// The energy packs, in table order. The id lookup builds its map on the first call and answers
// nothing for an unknown id.
struct ShopFuelManager final : RecordTable<ShopFuelManager, ShopFuel> {
    const ShopFuel* GetFuelById(int id) const { return FindById(id); }
    const std::vector<ShopFuel>& GetAllFuel() const { return listShopFuel; }
    std::vector<ShopFuel> listShopFuel;
    static constexpr RecordList<ShopFuelManager, ShopFuel> records{"listShopFuel", &ShopFuelManager::listShopFuel};
};
