/*
 * Checks each loaded level: its number, speeds, difficulties, stone drops and waves. CheckLevels
 * walks the level list once, and for each level calls the difficulty pass, which calls CheckDrop
 * for two drop configurations per difficulty, and then the wave pass, which looks enemies up in
 * the enemy table. The fewest stones of a rarity are worked out before the walk and handed down.
 * Problems name the level's own file, not the level table's, and are appended without stopping, so
 * a level can give many.
 */
#include "foundation/data/CheckSupport.h"
#include "foundation/data/GameDatabase.h"

namespace CheckSupport {
namespace {

constexpr LEVEL_DIFFICULT kDifficulties[] = {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL,
                                             LEVEL_DIFFICULT::EPIC};

// The label comes from the level number inside the record, so two files with the same number share
// a label and only their file names tell them apart.
std::string LevelRecord(const LevelConfig& level) {
    return "level " + std::to_string(level.level);
}

void CheckDrop(DataProblems& out, const LevelConfig& level, const std::string& field, const StoneDropConfig& drop,
               int fewestStones) {
    const std::string& file = level.sourceFile;
    const std::string record = LevelRecord(level);
    // With x at least 0 and y at least x, y needs no test of its own. Equal ends pass.
    if (drop.rangeStone.x < 0.f || drop.rangeStone.x > drop.rangeStone.y) {
        Add(out, file, record, field + ".rangeStone", "expected 0 <= x <= y");
    }
    if (drop.rangeTypeStone.x < 0.f || drop.rangeTypeStone.x > drop.rangeTypeStone.y) {
        Add(out, file, record, field + ".rangeTypeStone", "expected 0 <= x <= y");
    }
    // The draw cannot make more kinds than it has stones.
    if (static_cast<int>(drop.rangeTypeStone.x) > std::max(1, static_cast<int>(drop.rangeStone.x))) {
        Add(out, file, record, field + ".rangeTypeStone", "asks for more kinds than the fewest stones dropped");
    }
    if (static_cast<int>(drop.rangeTypeStone.y) > fewestStones) {
        Add(out, file, record, field + ".rangeTypeStone",
            "a rarity has only " + std::to_string(fewestStones) + " different stones to draw from");
    }
    const std::pair<const char*, float> shares[] = {{"percentCommon", drop.percentCommon},
                                                    {"percentRare", drop.percentRare},
                                                    {"percentSuperRare", drop.percentSuperRare},
                                                    {"percentEpic", drop.percentEpic}};
    for (const auto& [name, share] : shares) {
        if (share < 0.f || share > 1.f) Add(out, file, record, field + "." + name, "a share must be from 0 to 1");
    }
}

void CheckDifficulties(DataProblems& out, const LevelConfig& level, int fewestStones) {
    const std::string& file = level.sourceFile;
    const std::string record = LevelRecord(level);
    bool inOrder = level.levelDifficult.size() == 4;
    // A wrong count skips the loop, which keeps the index inside the list; otherwise the first
    // mismatch ends it.
    for (std::size_t i = 0; inOrder && i < 4; ++i) inOrder = level.levelDifficult[i].difficult == kDifficulties[i];
    if (!inOrder) {
        std::string found;
        for (const auto& data : level.levelDifficult) found += (found.empty() ? "" : ", ") + std::string(enumName(data.difficult));
        Add(out, file, record, "levelDifficult",
            "expected NORMAL, HARD, HELL, EPIC in that order, found [" + found + "]");
    }
    // Goes by the entries present rather than the expected four, so a list of wrong length or
    // order is still checked throughout. A second entry for HARD is named levelDifficult[1] HARD.
    for (std::size_t i = 0; i < level.levelDifficult.size(); ++i) {
        const LevelDifficultData& data = level.levelDifficult[i];
        const std::string field = "levelDifficult[" + std::to_string(i) + "] " + std::string(enumName(data.difficult));
        if (data.speedAttackBonus <= 0.f) Add(out, file, record, field + ".speedAttackBonus", "must be above 0");
        if (data.speedMoveBonus <= 0.f) Add(out, file, record, field + ".speedMoveBonus", "must be above 0");
        if (data.timeToPass <= 0) Add(out, file, record, field + ".timeToPass", "must be above 0");
        CheckDrop(out, level, field + ".stoneDropConfig", data.stoneDropConfig, fewestStones);
        CheckDrop(out, level, field + ".stoneReward", data.stoneReward, fewestStones);
    }
}

void CheckWaves(DataProblems& out, const LevelConfig& level, const EnemyConfigManager& enemies) {
    const std::string& file = level.sourceFile;
    const std::string record = LevelRecord(level);
    if (level.listWave.empty()) Add(out, file, record, "listWave", "no wave: the level would be won at once");
    for (std::size_t w = 0; w < level.listWave.size(); ++w) {
        const WaveData& wave = level.listWave[w];
        const std::string waveField = "listWave[" + std::to_string(w) + "]";
        // The third wave must have id 2. After one gap, as in 0, 2, 3, the later waves are
        // reported too.
        if (wave.id != static_cast<int>(w)) {
            Add(out, file, record, waveField + ".id", "waves are numbered from 0 in order; expected " + std::to_string(w));
        }
        if (wave.healthScale <= 0.f) Add(out, file, record, waveField + ".healthScale", "must be above 0");
        if (wave.listEnemyData.empty()) {
            Add(out, file, record, waveField + ".listEnemyData", "no enemy: the wave would never end");
        }
        for (std::size_t e = 0; e < wave.listEnemyData.size(); ++e) {
            const EnemyData& entry = wave.listEnemyData[e];
            const std::string field = waveField + ".listEnemyData[" + std::to_string(e) + "]";
            if (!enemies.FindEnemyConfig(entry.id)) {
                Add(out, file, record, field + ".id", "no enemy with ID " + std::to_string(entry.id));
            }
            if (entry.scale <= 0.f) Add(out, file, record, field + ".scale", "must be above 0");
            if (entry.timeOut < 0.f) Add(out, file, record, field + ".timeOut", "must not be below 0");
        }
    }
}

} // namespace

void CheckLevels(const GameDatabase& db, DataProblems& out) {
    const auto& table = db.levelConfigManager;
    const int fewestStones = FewestStonesOfARarity(db.stoneManager);
    std::map<int, const LevelConfig*> first;
    for (const LevelConfig& level : table.listLevel) {
        // An existing entry is left alone by emplace, so with three files for level 5 the second
        // and the third both name the first. The stored pointers need level to be a reference into
        // the list, not a copy. A duplicate still goes through the checks below.
        const auto [it, added] = first.emplace(level.level, &level);
        if (!added) {
            Add(out, level.sourceFile, LevelRecord(level), "level",
                "level " + std::to_string(level.level) + " is also " + it->second->sourceFile + "; lookups find only that one");
        }
        if (level.levelSpeedMove <= 0.f) Add(out, level.sourceFile, LevelRecord(level), "levelSpeedMove", "must be above 0");
        if (level.levelSpeedAttack <= 0.f) {
            Add(out, level.sourceFile, LevelRecord(level), "levelSpeedAttack", "must be above 0");
        }
        CheckDifficulties(out, level, fewestStones);
        CheckWaves(out, level, db.enemyConfigManager);
    }
}

} // namespace CheckSupport
