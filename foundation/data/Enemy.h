#pragma once

#include "engine/core/Math.h"
#include "foundation/data/DataEnums.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>

// An enemy's stats at one level.
struct EnemyBaseConfig {
    int HP = 0;
    int Damage = 0;
    int Defense = 0;
};

// One kind of enemy or boss. Stats are at level 1 and grow per enemy level.
struct Enemy {
    int ID = 0;
    std::string Name{}; // shown on the boss banner
    std::string Description{}; // not read by the game
    int HP = 0;
    int Damage = 0;
    int Defense = 0;
    float HPUp = 0.f;
    float DamUp = 0.f;
    float DefUp = 0.f;
    float SpeedMove = 0.f;  // world units per second, times the level's move factor
    float AttackTime = 0.f; // seconds between attacks, divided by the level's attack factor
    float ForceKnockback = 0.8f;
    int coinReward = 1; // gold one kill is worth in the level totals
    std::string enemyPrefab{}; // object template the waves spawn
    std::string avatar{};      // sprite of the boss banner
    TYPE_EFFECT_APPEAR typeAppear = TYPE_EFFECT_APPEAR::SMALL_GROUND;

    // The stats at a level clamped to 1..100, each truncated toward zero. A new object per call.
    EnemyBaseConfig GetBaseConfigByLevel(int level) const;

    static constexpr auto Fields() {
        return std::tuple{IdField("ID", &Enemy::ID), Field{"Name", &Enemy::Name},
                          Field{"Description", &Enemy::Description}, Field{"HP", &Enemy::HP},
                          Field{"Damage", &Enemy::Damage}, Field{"Defense", &Enemy::Defense},
                          Field{"HPUp", &Enemy::HPUp}, Field{"DamUp", &Enemy::DamUp}, Field{"DefUp", &Enemy::DefUp},
                          Field{"SpeedMove", &Enemy::SpeedMove}, Field{"AttackTime", &Enemy::AttackTime},
                          Field{"ForceKnockback", &Enemy::ForceKnockback}, Field{"coinReward", &Enemy::coinReward},
                          Field{"enemyPrefab", &Enemy::enemyPrefab}, Field{"avatar", &Enemy::avatar},
                          Field{"typeAppear", &Enemy::typeAppear}};
    }
};

// One enemy of a wave: which, how strong, when and where it appears.
struct EnemyData {
    int id = 0; // enemy id
    int level = 1;
    float timeOut = 0.f; // seconds on the wave clock at which it spawns
    engine::Vec3 pos{};    // relative to the wave
    float scale = 1.f;   // size, and a factor on its health

    static constexpr auto Fields() {
        return std::tuple{RequiredField("id", &EnemyData::id), Field{"level", &EnemyData::level},
                          Field{"timeOut", &EnemyData::timeOut}, Field{"pos", &EnemyData::pos},
                          Field{"scale", &EnemyData::scale}};
    }
};
