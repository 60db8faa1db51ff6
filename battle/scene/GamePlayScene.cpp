#include "battle/scene/GamePlayScene.h"

#include "battle/pickups/PoolObjectManager.h"
#include "battle/scene/BattleTemplates.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/world/LevelController.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "foundation/core/enums/GameConst.h"

#include <string>

namespace {

void BuildGamePlay(engine::Scene&) {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    eye.addComponent<engine::CameraShake>();
    auto& bounds = eye.addComponent<engine::NumericBoundaries>();
    bounds.useLeft = bounds.useRight = true;
    bounds.left = ArenaBorders::kDefaultLeft;
    bounds.right = ArenaBorders::kDefaultRight;
    auto& rig = eye.addComponent<engine::CameraRig2D>();

    auto& pool = engine::Object::create("PoolObjectManager").addComponent<PoolObjectManager>();
    pool.listEffectClass = BattleEffectList();
    pool.BuildEffects();

    auto& level = engine::Object::create("LevelController").addComponent<LevelController>();
    level.bgs = BattleBackgrounds();

    auto& scene = engine::Object::create("ScenePlayController").addComponent<ScenePlayController>();
    scene.levelController = &level;
    scene.cam2D = &rig;
}

} // namespace

void RegisterBattleScenes() {
    RegisterBattleTemplates();
    engine::SceneManager::registerScene(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME), BuildGamePlay);
}
