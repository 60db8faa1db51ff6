#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>

// One chest: gold, gems and a draw of stones (ids are those of ID_CHEST).
struct Chest {
    int ID = 0;
    std::string Name{};
    std::string Description{}; // not read by the game
    int Price = 0;           // not read by the game
    CURRENCY Currency = CURRENCY::GEM; // not read by the game
    int Gold = 0;
    int Gem = 0;
    int Stone = 0; // stones inside
    float Common = 0.f; // rarity shares of the stones
    float Rare = 0.f;
    float SuperRare = 0.f;
    float Epic = 0.f;
    int MinType = 0; // fewest and most different stones
    int MaxType = 0;
    std::string aniDataAsset{}; // skeletal animation: the chest's look

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Chest::ID), Field{"Name", &Chest::Name},
                          Field{"Description", &Chest::Description}, Field{"Price", &Chest::Price},
                          Field{"Currency", &Chest::Currency}, Field{"Gold", &Chest::Gold}, Field{"Gem", &Chest::Gem},
                          Field{"Stone", &Chest::Stone}, Field{"Common", &Chest::Common}, Field{"Rare", &Chest::Rare},
                          Field{"SuperRare", &Chest::SuperRare}, Field{"Epic", &Chest::Epic},
                          Field{"MinType", &Chest::MinType}, Field{"MaxType", &Chest::MaxType},
                          Field{"aniDataAsset", &Chest::aniDataAsset}};
    }
};
