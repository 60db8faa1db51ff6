#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/ShopRecords.h"

#include <vector>

// The potion packs, in table order. The id lookup builds its map on the first call and answers
// nothing for an unknown id.
struct ShopItemManager final : RecordTable<ShopItemManager, ShopItem> {
    const ShopItem* GetItemById(int id) const { return FindById(id); }
    const std::vector<ShopItem>& GetAllItem() const { return listShopItem; }
    std::vector<ShopItem> listShopItem;
    static constexpr RecordList<ShopItemManager, ShopItem> records{"listShopItem", &ShopItemManager::listShopItem};
};
