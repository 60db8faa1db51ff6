#include "heroes/ranged/RangedBattle.h"

#include "battle/combat/IEnemyController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/PanelCombo.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/core/SceneSingleton.h"
#include "foundation/core/helpers/SimplePool.h"
#include "heroes/hero/AbsHeroController.h"

namespace RangedBattle {

AbsHeroController* Hero() {
    ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
    return scene ? dynamic_cast<AbsHeroController*>(scene->heroController.get()) : nullptr;
}

void CountCombo() {
    GUIManager* gui = engine::SceneSingleton<GUIManager>::find();
    if (!gui) return;
    if (PanelCombo* combo = gui->panelCombo.get()) combo->ShowCombo();
}

IEnemyController* NearestEnemy(engine::Vec3 from, float range) {
    LevelController* level = engine::SceneSingleton<LevelController>::find();
    WaveController* wave = level ? level->currentWave.get() : nullptr;
    if (!wave) return nullptr;
    IEnemyController* nearest = nullptr;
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
    if (templatePath.empty()) return nullptr;
    return SimplePool::Spawn(templatePath, position, 0.f, true);
}

} // namespace RangedBattle
