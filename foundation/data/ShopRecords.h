#pragma once

#include "foundation/core/enums/ProfileEnums.h"

#include <string>
#include <vector>

// A gold pack: Amount gold for Price gems.
struct ShopCoin {
    int ID = 0;
    std::string Name{};
    int Amount = 0;
    int Price = 0;

    const std::string& GetName() const { return Name; }
};

// A chest offer (its ID is the Chest's): option i opens Amount[i] chests for Price[i] gems.
struct ShopChest {
    int ID = 0;
    std::string Name{};
    std::vector<int> Amount{};
    std::vector<int> Price{};

    const std::string& GetName() const { return Name; }
};

// A potion pack: option i gives Amount[i] potions for Price[i] gems.
struct ShopItem {
    int ID = 0;
    std::string Name{};
    ITEM_TYPE itemType = ITEM_TYPE::HP;
    std::vector<int> Amount{};
    std::vector<int> Price{};

    const std::string& GetName() const { return Name; }
};

// An energy pack: AmountReward energy for Price gems.
struct ShopFuel {
    int ID = 0;
    int AmountReward = 0;
    int Price = 0;
    std::string frame{}; // sprite
    std::string title{};
};
