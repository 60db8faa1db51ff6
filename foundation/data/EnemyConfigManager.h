#pragma once

#include "foundation/data/Enemy.h"
#include "foundation/data/IdIndex.h"
#include "foundation/data/ScriptableObjectManager.h"

#include <vector>

// The enemy and boss kinds, in table order.
class EnemyConfigManager final : public ScriptableObjectManager {
public:
    // By id (the id map is built on the first call). An id the table does not hold is a data
    // error that aborts the caller's operation: it throws RecordNotFoundError. The loaded game
    // data never reaches it: the loader drops wave entries of unknown enemies.
    const Enemy& GetEnemyConfig(int id) const;
    // The same lookup for callers that test: nothing for an unknown id.
    const Enemy* FindEnemyConfig(int id) const;

    std::vector<Enemy> listEnemy{};

private:
    IdIndex dictEnemy_;
};

// A level-authoring marker of one enemy kind: the editor's template for placing it in a wave.
struct EditorEnemyConfig {
    int id = 1; // enemy id
    int level = 1;
    float delay = 0.f; // seconds on the wave clock
    bool isSelected = false;
    float scale = 1.f;
    std::string marker{}; // object template of the marker
};

// The level-authoring markers, one per enemy kind. The game itself does not read them.
class EditorEnemyManager final : public ScriptableObjectManager {
public:
    // The first marker with the enemy id, or nothing.
    const EditorEnemyConfig* GetEnemyConfig(int id) const;

    std::vector<EditorEnemyConfig> listEnemy{};
};
