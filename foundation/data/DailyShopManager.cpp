/*
 * Walks listDailyShop from front to back and answers pointers into it, which dangle once that
 * vector is reloaded or resized.
 */
#include "foundation/data/DailyShopManager.h"

const DailyShop* DailyShopManager::GetDailyShopByTypeAndRarity(TYPE_DAILY_SHOP typeDailyShop, RARITY rarity) const {
    const DailyShop* last = nullptr;
    for (const auto& offer : listDailyShop) {
        // There is no early exit: of matches at positions 2 and 5, the one at 5 is answered.
        if (offer.typeShop == typeDailyShop && offer.Rarity == rarity) last = &offer;
    }
    return last;
}

std::vector<const DailyShop*> DailyShopManager::GetDailyShopByType(TYPE_DAILY_SHOP typeDailyShop) const {
    std::vector<const DailyShop*> result;
    for (const auto& offer : listDailyShop) {
        if (offer.typeShop == typeDailyShop) result.push_back(&offer);
    }
    return result;
}
