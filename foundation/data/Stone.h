#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>

// One coloured stone of one rarity: the forge's material.
struct Stone {
    int ID = 0;
    std::string Name{};
    RARITY Rarity = RARITY::COMMON;
    STONE_TYPE Type = STONE_TYPE::RED; // the colour
    std::string icon{};        // sprite
    std::string stoneIngame{}; // object template of its battle pickup

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Stone::ID), Field{"Name", &Stone::Name}, Field{"Rarity", &Stone::Rarity},
                          Field{"Type", &Stone::Type}, Field{"icon", &Stone::icon},
                          Field{"stoneIngame", &Stone::stoneIngame}};
    }
};

// A stone and how many of it someone needs.
struct StoneInfo {
    const Stone* stone = nullptr;
    int numberStone = 0;
};

// A stone and an amount: the unit of every stone reward.
struct StoneDropDetail {
    const Stone* stone = nullptr;
    int amount = 0;
};
