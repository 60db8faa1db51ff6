#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/RecordFields.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// An equipment piece's bonuses at one level.
struct EquipmentData {
    int HPBonus = 0;
    int DamBonus = 0;
    int DefBonus = 0;
    float CritBonus = 0.f; // percent points
    int PriceUpgrade = 0;

    // The power score by which pieces are compared when the best one is chosen.
    float GetTotal() const;
};

// So many stones of one colour and rarity, consumed by a craft.
struct EquipmentMaterial {
    int quantity = 0;
    STONE_TYPE type = STONE_TYPE::RED;
    RARITY rarity = RARITY::COMMON;

    // "quantity|rarity|colour" ("4|rare|Blue"): enum names in any letter case, each part
    // trimmed; an empty rarity is COMMON and an empty colour RED. Nothing for a text that does
    // not read so (a quantity that is not a whole number, an unknown name, a part too many).
    static std::optional<EquipmentMaterial> FromText(std::string_view text);

    static constexpr auto Fields() {
        return std::tuple{RequiredField("quantity", &EquipmentMaterial::quantity),
                          Field{"type", &EquipmentMaterial::type}, Field{"rarity", &EquipmentMaterial::rarity}};
    }
};

// The materials of a piece as "quantity|rarity|colour" texts or as records.
void ReadMaterials(RecordReader& record, std::string_view field, std::vector<EquipmentMaterial>& out);

// One piece of equipment, crafted in the forge and upgraded level by level.
struct Equipment {
    int ID = 0;
    std::string Name{};
    std::string CodeName{}; // not read by the game
    std::string Material{}; // not read by the game
    int PriceShop = 0;    // not read by the game
    int Group = 0;        // not read by the game
    bool IsActive = true; // not read by the game
    EQUIPMENT_TYPE Type = EQUIPMENT_TYPE::HELMET;
    RARITY Rarity = RARITY::COMMON;
    float TimeWait = 0.f; // seconds of a timed craft
    int GoldPrice = 0;    // gold to craft
    int GemPrice = 0;     // gems to finish at once
    int HPBonus = 0;
    int DamBonus = 0;
    int DefBonus = 0;
    float CritBonus = 0.f; // percent points
    float HPUp = 0.f;
    float DamUp = 0.f;
    float DefUp = 0.f;
    float CritUp = 0.f;
    float UpgradeStart = 0.f;
    float UpgradeStep = 0.f;
    // Craftable once (highest normal level - 1) / 10 reaches it (zones from 0).
    int ZoneUnlock = 0;
    std::vector<EquipmentMaterial> materials{};
    std::string icon{}; // sprite

    // The bonuses at a level (below 2 counts as 1): the growth alone is truncated toward zero
    // and added to the base; the critical bonus is not truncated. The answer is this record's
    // one cached object, overwritten by the next call.
    const EquipmentData& GetDataLevel(int level) const;
    // Gold for the upgrade from `level`; no lower bound on the level.
    int GetPriceUpgrade(int level) const;

    mutable EquipmentData equipmentData{};

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Equipment::ID), Field{"Name", &Equipment::Name},
                          Field{"CodeName", &Equipment::CodeName}, Field{"Material", &Equipment::Material},
                          Field{"PriceShop", &Equipment::PriceShop}, Field{"Group", &Equipment::Group},
                          Field{"IsActive", &Equipment::IsActive}, Field{"Type", &Equipment::Type},
                          Field{"Rarity", &Equipment::Rarity}, Field{"TimeWait", &Equipment::TimeWait},
                          Field{"GoldPrice", &Equipment::GoldPrice}, Field{"GemPrice", &Equipment::GemPrice},
                          Field{"HPBonus", &Equipment::HPBonus}, Field{"DamBonus", &Equipment::DamBonus},
                          Field{"DefBonus", &Equipment::DefBonus}, Field{"CritBonus", &Equipment::CritBonus},
                          Field{"HPUp", &Equipment::HPUp}, Field{"DamUp", &Equipment::DamUp},
                          Field{"DefUp", &Equipment::DefUp}, Field{"CritUp", &Equipment::CritUp},
                          Field{"UpgradeStart", &Equipment::UpgradeStart},
                          Field{"UpgradeStep", &Equipment::UpgradeStep}, Field{"ZoneUnlock", &Equipment::ZoneUnlock},
                          Field{"materials", &Equipment::materials, &ReadMaterials}, Field{"icon", &Equipment::icon}};
    }
};
