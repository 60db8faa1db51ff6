/*
 * PriceGem alone decides both currency and price, so the two tests must stay alike; a gem price of
 * 0 still means gems.
 */
#include "foundation/data/DailyShop.h"

CURRENCY DailyShop::GetTypeCurrency() const {
    return PriceGem != -1 ? CURRENCY::GEM : CURRENCY::GOLD;
}

int DailyShop::GetPrice() const {
    return PriceGem != -1 ? PriceGem : PriceGold;
}
