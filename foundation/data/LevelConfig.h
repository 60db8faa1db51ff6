#pragma once

#include "engine/core/Math.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/Enemy.h"
#include "foundation/data/RecordFields.h"

#include <string>
#include <tuple>
#include <vector>

struct EnemyConfigManager;

// How many stones, of how many kinds and of which rarities a battle hands out. Shares are
// fractions of the stone count.
struct StoneDropConfig {
    engine::Vec2 rangeStone{1.f, 10.f};    // x fewest, y most stones
    engine::Vec2 rangeTypeStone{1.f, 3.f}; // x fewest, y most different stones
    float percentCommon = 1.f;
    float percentRare = 0.f;
    float percentSuperRare = 0.f;
    float percentEpic = 0.f;

    static constexpr auto Fields() {
        return std::tuple{Field{"rangeStone", &StoneDropConfig::rangeStone},
                          Field{"rangeTypeStone", &StoneDropConfig::rangeTypeStone},
                          Field{"percentCommon", &StoneDropConfig::percentCommon},
                          Field{"percentRare", &StoneDropConfig::percentRare},
                          Field{"percentSuperRare", &StoneDropConfig::percentSuperRare},
                          Field{"percentEpic", &StoneDropConfig::percentEpic}};
    }
};

// One difficulty of one level.
struct LevelDifficultData {
    LEVEL_DIFFICULT difficult = LEVEL_DIFFICULT::NORMAL;
    int levelBonus = 0; // added to every enemy's level
    float speedAttackBonus = 1.f;
    float speedMoveBonus = 1.f;
    int timeToPass = 180; // seconds for the time star
    StoneDropConfig stoneDropConfig; // stones carried by the enemies and the first-win cards
    int coinReward = 0;              // gold for winning
    StoneDropConfig stoneReward;     // the stone reward the level panel shows

    LevelDifficultData() = default;
    explicit LevelDifficultData(LEVEL_DIFFICULT diff) : difficult(diff) {}

    static constexpr auto Fields() {
        return std::tuple{KeyField("difficult", &LevelDifficultData::difficult),
                          Field{"levelBonus", &LevelDifficultData::levelBonus},
                          Field{"speedAttackBonus", &LevelDifficultData::speedAttackBonus},
                          Field{"speedMoveBonus", &LevelDifficultData::speedMoveBonus},
                          Field{"timeToPass", &LevelDifficultData::timeToPass},
                          Field{"stoneDropConfig", &LevelDifficultData::stoneDropConfig},
                          Field{"coinReward", &LevelDifficultData::coinReward},
                          Field{"stoneReward", &LevelDifficultData::stoneReward}};
    }
};

// One wave of a level.
struct WaveData {
    int id = 0; // its number in the level from 0; wave 0 starts at once
    engine::Vec3 pos{}; // the wave object's position under the level
    float length = 0.f; // its extent in the level editor
    float borderL = 0.f; // arena borders, relative to pos
    float borderR = 0.f;
    float healthScale = 1.f;
    float delay = 0.f; // seconds before its clock reaches zero
    std::vector<EnemyData> listEnemyData{}; // in spawn order
    bool isEndless = false;

    WaveData() = default;
    WaveData(int id_, engine::Vec3 pos_, float length_, float borderL_, float borderR_, float healthScale_,
             float delay_, std::vector<EnemyData> enemies)
        : id(id_), pos(pos_), length(length_), borderL(borderL_), borderR(borderR_), healthScale(healthScale_),
          delay(delay_), listEnemyData(std::move(enemies)) {}

    static constexpr auto Fields() {
        return std::tuple{Field{"id", &WaveData::id}, Field{"pos", &WaveData::pos},
                          Field{"length", &WaveData::length}, Field{"borderL", &WaveData::borderL},
                          Field{"borderR", &WaveData::borderR}, Field{"healthScale", &WaveData::healthScale},
                          Field{"delay", &WaveData::delay}, Field{"listEnemyData", &WaveData::listEnemyData},
                          Field{"isEndless", &WaveData::isEndless}};
    }
};

// One level: its waves and its four difficulties (NORMAL, HARD, HELL, EPIC in that order).
struct LevelConfig {
    std::string name{}; // the asset's name
    int level = 0;    // zone (from 0) x 10 + the level in the zone (from 1)
    float levelSpeedMove = 1.f;
    float levelSpeedAttack = 1.f;
    std::vector<WaveData> listWave{};
    std::vector<LevelDifficultData> levelDifficult{LevelDifficultData(LEVEL_DIFFICULT::NORMAL),
                                                   LevelDifficultData(LEVEL_DIFFICULT::HARD),
                                                   LevelDifficultData(LEVEL_DIFFICULT::HELL),
                                                   LevelDifficultData(LEVEL_DIFFICULT::EPIC)};
    // The asset file it was read from, for the data check's messages.
    std::string sourceFile{};

    // The first entry for the difficulty, or nothing.
    const LevelDifficultData* GetLevelDifficultData(LEVEL_DIFFICULT diff) const;
    // That entry's level bonus, or 0.
    int GetBonusLevel(LEVEL_DIFFICULT diff) const;
    // Enemies over all waves.
    int TotalEnemy() const;
    // The gold of every enemy of every wave. An enemy id that the table does not hold is an
    // error (RecordNotFoundError), as its lookup is.
    int TotalCoin(const EnemyConfigManager& enemies) const;

    static constexpr auto Fields() {
        return std::tuple{KeyField("level", &LevelConfig::level),
                          Field{"levelSpeedMove", &LevelConfig::levelSpeedMove},
                          Field{"levelSpeedAttack", &LevelConfig::levelSpeedAttack},
                          Field{"listWave", &LevelConfig::listWave},
                          Field{"levelDifficult", &LevelConfig::levelDifficult}};
    }
};
