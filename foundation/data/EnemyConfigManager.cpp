/*
 * Wraps the testing lookup so that callers get a reference, turning its null into an exception.
 */
#include "foundation/data/EnemyConfigManager.h"

#include "foundation/data/DataProblem.h"

const Enemy& EnemyConfigManager::GetEnemyConfig(int id) const {
    if (const Enemy* enemy = FindEnemyConfig(id)) return *enemy;
    throw RecordNotFoundError("enemyConfigManager", id);
}
