#pragma once

#include "foundation/data/DataEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>
#include <vector>

// One skin of one hero: a look that carries stat bonuses. Bonuses are fractions (0.05 is 5 %).
struct Skin {
    int ID = 0;
    int IdChacter = 0; // the owning hero
    std::string Name{};
    CONDITION_BUY_SKIN conditionBuy = CONDITION_BUY_SKIN::NONE;
    int PriceGem = 0;
    int PriceAds = 0;            // rewarded videos to watch
    std::vector<int> PriceEquip{}; // equipment ids the player must all own
    float RewardGold = 0.f;      // extra share of a won level's gold
    float RewardEnegry = 0.f;    // share of a level's energy cost not paid
    float RewardDamage = 0.f;
    float RewardDefense = 0.f;
    float RewardHp = 0.f;
    float RewardSpeed = 0.f;
    float RewardCritical = 0.f;
    float RewardTimeSkill = 0.f;
    std::string heroPrefab{};   // object template of the hero in battle
    std::string aniDataAsset{}; // skeletal animation shown in the lobby
    std::string avatar{};       // sprite

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Skin::ID), Field{"IdChacter", &Skin::IdChacter}, Field{"Name", &Skin::Name},
                          Field{"conditionBuy", &Skin::conditionBuy}, Field{"PriceGem", &Skin::PriceGem},
                          Field{"PriceAds", &Skin::PriceAds}, Field{"PriceEquip", &Skin::PriceEquip},
                          Field{"RewardGold", &Skin::RewardGold}, Field{"RewardEnegry", &Skin::RewardEnegry},
                          Field{"RewardDamage", &Skin::RewardDamage}, Field{"RewardDefense", &Skin::RewardDefense},
                          Field{"RewardHp", &Skin::RewardHp}, Field{"RewardSpeed", &Skin::RewardSpeed},
                          Field{"RewardCritical", &Skin::RewardCritical},
                          Field{"RewardTimeSkill", &Skin::RewardTimeSkill}, Field{"heroPrefab", &Skin::heroPrefab},
                          Field{"aniDataAsset", &Skin::aniDataAsset}, Field{"avatar", &Skin::avatar}};
    }
};
