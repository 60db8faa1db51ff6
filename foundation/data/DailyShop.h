#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/QuestEnums.h"
#include "foundation/data/RecordFields.h"

#include <tuple>

// One offer slot of the daily shop: a stone or a piece of equipment of a rarity.
struct DailyShop {
    int ID = 0;
    TYPE_DAILY_SHOP typeShop = TYPE_DAILY_SHOP::STONE;
    RARITY Rarity = RARITY::COMMON;
    int Amount = 0; // stones given (shown for equipment)
    int PriceGold = 0;
    int PriceGem = -1; // -1: sold for gold

    // GEM when it has a gem price, else GOLD.
    CURRENCY GetTypeCurrency() const;
    int GetPrice() const;

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &DailyShop::ID), Field{"typeShop", &DailyShop::typeShop},
                          Field{"Rarity", &DailyShop::Rarity}, Field{"Amount", &DailyShop::Amount},
                          Field{"PriceGold", &DailyShop::PriceGold}, Field{"PriceGem", &DailyShop::PriceGem}};
    }
};
