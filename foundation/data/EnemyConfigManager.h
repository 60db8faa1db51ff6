#pragma once

#include "foundation/data/Enemy.h"
#include "foundation/data/RecordTable.h"

#include <string>
#include <tuple>
#include <vector>

// The enemy and boss kinds, in table order.
struct EnemyConfigManager final : RecordTable<EnemyConfigManager, Enemy> {
    // By id (the id map is built on the first call). An id the table does not hold is a data
    // error that aborts the caller's operation: it throws RecordNotFoundError. The loaded game
    // data never reaches it: the loader drops wave entries of unknown enemies.
    const Enemy& GetEnemyConfig(int id) const;
    // The same lookup for callers that test: nothing for an unknown id.
    const Enemy* FindEnemyConfig(int id) const { return FindById(id); }

    std::vector<Enemy> listEnemy{};
    static constexpr RecordList<EnemyConfigManager, Enemy> records{"listEnemy", &EnemyConfigManager::listEnemy};
};

// A level-authoring marker of one enemy kind: the editor's template for placing it in a wave.
struct EditorEnemyConfig {
    int id = 1; // enemy id
    int level = 1;
    float delay = 0.f; // seconds on the wave clock
    bool isSelected = false;
    float scale = 1.f;
    std::string marker{}; // object template of the marker

    static constexpr auto Fields() {
        return std::tuple{IdField("id", &EditorEnemyConfig::id), Field{"level", &EditorEnemyConfig::level},
                          Field{"delay", &EditorEnemyConfig::delay}, Field{"isSelected", &EditorEnemyConfig::isSelected},
                          Field{"scale", &EditorEnemyConfig::scale}, Field{"marker", &EditorEnemyConfig::marker}};
    }
};

// The level-authoring markers, one per enemy kind. The game itself does not read them.
struct EditorEnemyManager final : RecordTable<EditorEnemyManager, EditorEnemyConfig> {
    // The first marker with the enemy id, or nothing.
    const EditorEnemyConfig* GetEnemyConfig(int id) const { return FirstWithId(id); }

    std::vector<EditorEnemyConfig> listEnemy{};
    static constexpr RecordList<EditorEnemyManager, EditorEnemyConfig> records{"listEnemy",
                                                                               &EditorEnemyManager::listEnemy};
};
