#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>
#include <vector>

// A gold pack: Amount gold for Price gems.
struct ShopCoin {
    int ID = 0;
    std::string Name{};
    int Amount = 0;
    int Price = 0;

    const std::string& GetName() const { return Name; }

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &ShopCoin::ID), Field{"Name", &ShopCoin::Name},
                          Field{"Amount", &ShopCoin::Amount}, Field{"Price", &ShopCoin::Price}};
    }
};

// A chest offer (its ID is the Chest's): option i opens Amount[i] chests for Price[i] gems.
struct ShopChest {
    int ID = 0;
    std::string Name{};
    std::vector<int> Amount{};
    std::vector<int> Price{};

    const std::string& GetName() const { return Name; }

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &ShopChest::ID), Field{"Name", &ShopChest::Name},
                          Field{"Amount", &ShopChest::Amount}, Field{"Price", &ShopChest::Price}};
    }
};

// A potion pack: option i gives Amount[i] potions for Price[i] gems.
struct ShopItem {
    int ID = 0;
    std::string Name{};
    ITEM_TYPE itemType = ITEM_TYPE::HP;
    std::vector<int> Amount{};
    std::vector<int> Price{};

    const std::string& GetName() const { return Name; }

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &ShopItem::ID), Field{"Name", &ShopItem::Name},
                          Field{"itemType", &ShopItem::itemType}, Field{"Amount", &ShopItem::Amount},
                          Field{"Price", &ShopItem::Price}};
    }
};

// An energy pack: AmountReward energy for Price gems.
struct ShopFuel {
    int ID = 0;
    int AmountReward = 0;
    int Price = 0;
    std::string frame{}; // sprite
    std::string title{};

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &ShopFuel::ID), Field{"AmountReward", &ShopFuel::AmountReward},
                          Field{"Price", &ShopFuel::Price}, Field{"frame", &ShopFuel::frame},
                          Field{"title", &ShopFuel::title}};
    }
};
