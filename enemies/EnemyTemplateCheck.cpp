/*
 * Compares the level data with the templates registered at the time of the call.
 * CheckEnemyTemplates walks level, wave and entry, and yields one problem for each known enemy
 * whose prefab path has no template; ReportEnemyTemplateProblems logs them for the shared
 * database.
 */
#include "enemies/EnemyTemplateCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "foundation/data/GameDatabase.h"

#include <string>

DataProblems CheckEnemyTemplates(const GameDatabase& db) {
    DataProblems out;
    for (const LevelConfig& level : db.levelConfigManager.listLevel) {
        for (std::size_t w = 0; w < level.listWave.size(); ++w) {
            const WaveData& wave = level.listWave[w];
            for (std::size_t e = 0; e < wave.listEnemyData.size(); ++e) {
                const int id = wave.listEnemyData[e].id;
                const Enemy* enemy = db.enemyConfigManager.FindEnemyConfig(id);
                // An unknown id is the data check's own problem.
                if (!enemy || engine::Templates::has(enemy->enemyPrefab)) continue;
                // Indices count from zero: the first entry of the second wave reads
                // listWave[1].listEnemyData[0].id. An enemy used in several entries is reported
                // for each of them.
                out.push_back({level.sourceFile, "level " + std::to_string(level.level),
                               "listWave[" + std::to_string(w) + "].listEnemyData[" + std::to_string(e) + "].id",
                               "enemy " + std::to_string(id) + " (" + enemy->Name + ") has no object template \"" +
                                   enemy->enemyPrefab + "\": the wave cannot spawn it"});
            }
        }
    }
    return out;
}

// Logs one error per problem, and nothing when the list is empty.
void ReportEnemyTemplateProblems() {
    for (const DataProblem& problem : CheckEnemyTemplates(GameDatabase::Instance())) {
        engine::Log::error("GameDB: ", problem.Text());
    }
}
