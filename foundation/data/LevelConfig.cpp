/*
 * Answers questions about one level by scanning its own vectors on each call, with nothing cached.
 * Both difficulty getters share one search, and the totals walk the waves.
 */
#include "foundation/data/LevelConfig.h"

#include "foundation/data/EnemyConfigManager.h"

const LevelDifficultData* LevelConfig::GetLevelDifficultData(LEVEL_DIFFICULT diff) const {
    for (const auto& data : levelDifficult) {
        // Points into levelDifficult, so the result dangles once that vector is cleared or
        // regrows.
        if (data.difficult == diff) return &data;
    }
    return nullptr;
}

int LevelConfig::GetBonusLevel(LEVEL_DIFFICULT diff) const {
    const LevelDifficultData* data = GetLevelDifficultData(diff);
    return data ? data->levelBonus : 0;
}

int LevelConfig::TotalEnemy() const {
    int total = 0;
    for (const auto& wave : listWave) total += static_cast<int>(wave.listEnemyData.size());
    return total;
}

int LevelConfig::TotalCoin(const EnemyConfigManager& enemies) const {
    int total = 0;
    for (const auto& wave : listWave) {
        // Counts per entry, not per distinct id: three entries of an enemy worth 5 gold add 15.
        for (const auto& entry : wave.listEnemyData) total += enemies.GetEnemyConfig(entry.id).coinReward;
    }
    return total;
}
