#pragma once

#include "foundation/data/LevelConfig.h"
#include "foundation/data/ScriptableObjectManager.h"

#include <vector>

// The levels, one asset each, collected from the table's folder in file-name order.
//
// The level after the last: once level 40 is won the highest level reached becomes 41, which
// no record holds; GetLevelConfig then falls back to the first level, as for every unknown
// number. Callers that want "the level to continue at" ask PlayableLevel first.
class LevelConfigManager final : public ScriptableObjectManager {
public:
    // The first level with the number; for a number no level has, the first level of the table
    // (an empty table answers a default level and logs an error).
    const LevelConfig& GetLevelConfig(int id) const;
    int GetNumberZone() const;
    // The highest level number the table holds (0 when empty).
    int LastLevelNumber() const;
    // The level a player whose highest reached level is `level` plays next: `level` itself,
    // or the last level once every level is won.
    int PlayableLevel(int level) const;

    std::vector<LevelConfig> listLevel;
};
