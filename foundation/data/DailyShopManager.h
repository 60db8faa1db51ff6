#pragma once

#include "foundation/data/DailyShop.h"
#include "foundation/data/IdIndex.h"
#include "foundation/data/ScriptableObjectManager.h"

#include <vector>

// The daily shop's offer slots, at most one per type and rarity, in table order.
class DailyShopManager final : public ScriptableObjectManager {
public:
    // By id (the id map is built on the first call), or nothing.
    const DailyShop* GetDailyShopById(int id) const { return dictDailyShop_.FindById(listDailyShop, id); }
    // The LAST offer of the type and rarity, or nothing.
    const DailyShop* GetDailyShopByTypeAndRarity(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity) const;
    // A new list of the offers of a type, in table order.
    std::vector<const DailyShop*> GetDailyShopByType(TYPE_DAILY_SHOP typeDailyShop) const;
    const std::vector<DailyShop>& GetAllDataDailyShop() const { return listDailyShop; }

    std::vector<DailyShop> listDailyShop;

private:
    IdIndex dictDailyShop_;
};
