#include "foundation/data/EnemyConfigManager.h"

#include "foundation/data/DataProblem.h"

const Enemy& EnemyConfigManager::GetEnemyConfig(int id) const {
    if (const Enemy* enemy = FindEnemyConfig(id)) return *enemy;
    throw RecordNotFoundError("enemyConfigManager", id);
}

const Enemy* EnemyConfigManager::FindEnemyConfig(int id) const {
    return dictEnemy_.FindById(listEnemy, id);
}

const EditorEnemyConfig* EditorEnemyManager::GetEnemyConfig(int id) const {
    for (const auto& marker : listEnemy) {
        if (marker.id == id) return &marker;
    }
    return nullptr;
}
