#pragma once

#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/DataEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>

// A hero's stats at one level.
struct CharacterBaseConfig {
    int HP = 0;
    int Damage = 0;
    int Defense = 0;
    int PriceUpgrade = 0;
};

// One hero. Stats are at level 1 and grow per hero level; prices are gold.
struct Character {
    int ID = 0;
    std::string Name{};
    bool Description = false;                         // not read by the game
    CHARACTER_CLASS Class = CHARACTER_CLASS::SWORDMAN; // not read by the game
    int HP = 0;
    int Damage = 0;
    int Defense = 0;
    float Critical = 0.f;   // chance, a fraction of 1
    float AttackTime = 0.f; // copied into the battle stats
    float MoveSpeed = 1.f;  // factor on the base speed of 5
    int LevelUnlock = 0;    // not read by the game
    float HPUp = 0.f;
    float DamUp = 0.f;
    float DefUp = 0.f;
    float UpgradeStart = 0.f; // price of the upgrade from level 1
    float UpgradeStep = 0.f;  // its growth per level
    int IdSkinDefault = 0;    // always unlocked
    std::string aniWin{};     // skeletal animation of the victory pose
    std::string frameWin{};   // sprite
    std::string avatar{};     // sprite
    std::string weaponIcon{}; // sprite of the normal-attack button

    // The stats at a level (below 2 counts as 1), each truncated toward zero. The answer is
    // this record's one cached object, overwritten by the next call: read it before asking
    // again for the same hero.
    const CharacterBaseConfig& GetBaseConfigByLevel(int level) const;
    // Gold to raise the hero from `level` to the next.
    int GetPriceUpgrade(int level) const;
    TYPE_MOVE GetTypeMove() const;

    mutable CharacterBaseConfig characterConfig{};

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Character::ID), Field{"Name", &Character::Name},
                          Field{"Description", &Character::Description}, Field{"Class", &Character::Class},
                          Field{"HP", &Character::HP}, Field{"Damage", &Character::Damage},
                          Field{"Defense", &Character::Defense}, Field{"Critical", &Character::Critical},
                          Field{"AttackTime", &Character::AttackTime}, Field{"MoveSpeed", &Character::MoveSpeed},
                          Field{"LevelUnlock", &Character::LevelUnlock}, Field{"HPUp", &Character::HPUp},
                          Field{"DamUp", &Character::DamUp}, Field{"DefUp", &Character::DefUp},
                          Field{"UpgradeStart", &Character::UpgradeStart},
                          Field{"UpgradeStep", &Character::UpgradeStep},
                          Field{"IdSkinDefault", &Character::IdSkinDefault}, Field{"aniWin", &Character::aniWin},
                          Field{"frameWin", &Character::frameWin}, Field{"avatar", &Character::avatar},
                          Field{"weaponIcon", &Character::weaponIcon}};
    }
};
