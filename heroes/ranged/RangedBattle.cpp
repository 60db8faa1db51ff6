/*
 * Finds the closest living target by one pass over the current wave's list, and spawns effects
 * from the pool. Level and wave are looked up on every call, so a change of wave needs no notice
 * here.
 */
#include "heroes/ranged/RangedBattle.h"

#include "battle/combat/IEnemyController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/core/SceneSingleton.h"
#include "foundation/core/helpers/SimplePool.h"

namespace RangedBattle {

IEnemyController* NearestEnemy(engine::Vec3 from, float range) {
    LevelController* level = engine::SceneSingleton<LevelController>::find();
    WaveController* wave = level ? level->currentWave.get() : nullptr;
    if (!wave) return nullptr;
    IEnemyController* nearest = nullptr;
    // Starting at the range makes one comparison do both jobs. With range 100 and enemies at 100,
    // 7 and 7, the first is out and the second stays chosen.
    float best = range;
    for (const engine::Ref<IEnemyController>& entry : wave->listEnemy) {
        IEnemyController* enemy = entry.get();
        // An enemy destroyed or back in its pool meanwhile is out of the fight.
        if (!enemy || !enemy->object().activeInHierarchy()) continue;
        const float distance = engine::Vec3::distance(enemy->mTrans().position(), from);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

engine::Object* SpawnEffect(const std::string& templatePath, engine::Vec3 position) {
    // An empty path means no effect, and the pool is not asked.
    if (templatePath.empty()) return nullptr;
    return SimplePool::Spawn(templatePath, position, 0.f, true);
}

} // namespace RangedBattle
