/*
 * Finds levels by number with a linear scan of listLevel, whose order decides duplicates and the
 * fallback level.
 */
#include "foundation/data/LevelConfigManager.h"

#include "engine/core/Log.h"
#include "foundation/core/enums/GameConst.h"

#include <algorithm>

const LevelConfig& LevelConfigManager::GetLevelConfig(int id) const {
    for (const auto& level : listLevel) {
        if (level.level == id) return level;
    }
    if (!listLevel.empty()) return listLevel.front();
    engine::Log::error("GameDB: the level table is empty; level ", id, " plays a default level");
    // Static, so the returned reference outlives the call.
    static const LevelConfig empty;
    return empty;
}

int LevelConfigManager::GetNumberZone() const {
    return GameConst::MAX_ZONE;
}

int LevelConfigManager::LastLevelNumber() const {
    int last = 0;
    for (const auto& level : listLevel) last = std::max(last, level.level);
    return last;
}

int LevelConfigManager::PlayableLevel(int level) const {
    const int last = LastLevelNumber();
    // With 40 as the last level, 41 gives 40 and 0 gives 1. An empty table skips the clamp, whose
    // upper bound 0 would lie below 1.
    return last > 0 ? std::clamp(level, 1, last) : level;
}
