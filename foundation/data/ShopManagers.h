#pragma once

#include "foundation/data/IdIndex.h"
#include "foundation/data/ScriptableObjectManager.h"
#include "foundation/data/ShopRecords.h"

#include <vector>

// The shop's tables, in table order; lookups by id build their map on the first call and
// answer nothing for an unknown id.

class ShopGoldManager final : public ScriptableObjectManager {
public:
    const ShopCoin* GetGoldById(int id) const { return dictShopCoin_.FindById(listShopCoin, id); }
    const std::vector<ShopCoin>& GetAllGold() const { return listShopCoin; }

    std::vector<ShopCoin> listShopCoin;

private:
    IdIndex dictShopCoin_;
};

class ShopChestManager final : public ScriptableObjectManager {
public:
    const ShopChest* GetChestById(int id) const { return dictShopChest_.FindById(listShopChest, id); }
    const std::vector<ShopChest>& GetAllChest() const { return listShopChest; }

    std::vector<ShopChest> listShopChest;

private:
    IdIndex dictShopChest_;
};

class ShopItemManager final : public ScriptableObjectManager {
public:
    const ShopItem* GetItemById(int id) const { return dictShopItem_.FindById(listShopItem, id); }
    const std::vector<ShopItem>& GetAllItem() const { return listShopItem; }

    std::vector<ShopItem> listShopItem;

private:
    IdIndex dictShopItem_;
};

class ShopFuelManager final : public ScriptableObjectManager {
public:
    const ShopFuel* GetFuelById(int id) const { return dictShopFuel_.FindById(listShopFuel, id); }
    const std::vector<ShopFuel>& GetAllFuel() const { return listShopFuel; }

    std::vector<ShopFuel> listShopFuel;

private:
    IdIndex dictShopFuel_;
};
