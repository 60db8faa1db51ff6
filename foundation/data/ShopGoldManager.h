#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/ShopRecords.h"

#include <vector>

// The gold packs, in table order. The id lookup builds its map on the first call and answers
// nothing for an unknown id.
struct ShopGoldManager final : RecordTable<ShopGoldManager, ShopCoin> {
    const ShopCoin* GetGoldById(int id) const { return FindById(id); }
    const std::vector<ShopCoin>& GetAllGold() const { return listShopCoin; }
    std::vector<ShopCoin> listShopCoin;
    static constexpr RecordList<ShopGoldManager, ShopCoin> records{"listShopCoin", &ShopGoldManager::listShopCoin};
};
