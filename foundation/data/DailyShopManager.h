#pragma once

#include "foundation/data/DailyShop.h"
#include "foundation/data/RecordTable.h"

#include <vector>

// The daily shop's offer slots, at most one per type and rarity, in table order.
struct DailyShopManager final : RecordTable<DailyShopManager, DailyShop> {
    // By id (the id map is built on the first call), or nothing.
    const DailyShop* GetDailyShopById(int id) const { return FindById(id); }
    // The LAST offer of the type and rarity, or nothing.
    const DailyShop* GetDailyShopByTypeAndRarity(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity) const {
        return FindLast([=](const DailyShop& d) { return d.typeShop == typeDailyShop && d.Rarity == rarity; });
    }
    // A new list of the offers of a type, in table order.
    Selection GetDailyShopByType(TYPE_DAILY_SHOP typeDailyShop) const { return SelectEqual(&DailyShop::typeShop, typeDailyShop); }
    const std::vector<DailyShop>& GetAllDataDailyShop() const { return listDailyShop; }

    std::vector<DailyShop> listDailyShop;
    static constexpr RecordList<DailyShopManager, DailyShop> records{"listDailyShop", &DailyShopManager::listDailyShop};
};
