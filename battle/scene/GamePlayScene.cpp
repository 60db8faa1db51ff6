#include "battle/scene/GamePlayScene.h"

#include "battle/pickups/PoolObjectManager.h"
#include "battle/scene/BattleBackgrounds.h"
#include "battle/scene/BattleCameraFraming.h"
#include "battle/scene/BattleTemplates.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/end/BattleRewardLedger.h"
#include "battle/ui/tutorial/TUT_FirstTUT.h"
#include "battle/world/EndlessWaveController.h"
#include "battle/world/LevelController.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "foundation/core/enums/GameConst.h"

#include <string>
#include <type_traits>

namespace {

// The view's lowest edge, 3 units under the ground's surface (at -1.22): the ground line stands
// 30 % up the screen, and the strip under it holds the on-screen controls (up to 290 of the
// screen's 1080 canvas units), so the fighters, standing on the ground or above it, never pass
// behind a control.
constexpr float kViewBottom = -4.2f;

// The battle's layer matrix, which leaves out the pairs no contact handler reads: by far the
// most of a crowded wave's. Enemies ("Enemy") hear nothing; their hit boxes and bullets
// ("EnemyAttack") and the pickups ("Item") hear the hero alone; the ground hears enemy bullets.
// The hero ("Player") and everything on the default layer (its hit boxes, skills and arrows,
// the waves' areas) keep every pair.
void LeaveOutUnreadPairs() {
    using engine::Layers;
    const int enemy = Layers::define(GameConst::GameLayer::ENEMY);
    const int attack = Layers::define(GameConst::GameLayer::ENEMY_ATTACK);
    const int item = Layers::define(GameConst::GameLayer::ITEM);
    const int ground = Layers::define(GameConst::GameLayer::GROUND);
    const int unread[][2] = {{enemy, enemy}, {enemy, attack}, {attack, attack}, {item, item},
                             {item, enemy},  {item, attack},  {ground, enemy},  {ground, item}};
    for (const auto& pair : unread) engine::Physics2D::ignoreLayerCollision(pair[0], pair[1]);
}

template <typename Level>
void BuildBattle(engine::Scene&) {
    LeaveOutUnreadPairs();
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    eye.addComponent<engine::CameraShake>();
    auto& bounds = eye.addComponent<engine::NumericBoundaries>();
    bounds.useLeft = bounds.useRight = bounds.useBottom = true;
    bounds.left = ArenaBorders::kDefaultLeft - LevelController::kViewPastBorder;
    bounds.right = ArenaBorders::kDefaultRight + LevelController::kViewPastBorder;
    // BattleCameraFraming moves it with the zoom, the ground line staying at this height.
    bounds.bottom = kViewBottom;
    auto& rig = eye.addComponent<engine::CameraRig2D>();
    eye.addComponent<BattleCameraFraming>();

    // The stone table is loaded by now, so its pickups can have their templates.
    RegisterStoneTemplates();
    auto& pool = engine::Object::create("PoolObjectManager").addComponent<PoolObjectManager>();
    pool.listEffectClass = BattleEffectList();
    pool.BuildEffects();

    auto& level = engine::Object::create("LevelController").addComponent<Level>();
    level.bgs = BattleBackgrounds();

    engine::Object* screen = engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);

    auto& scene = engine::Object::create("ScenePlayController").addComponent<ScenePlayController>();
    scene.levelController = &level;
    scene.cam2D = &rig;
    if (screen) scene.skillButtonManager = screen->getComponentInChildren<AbsSkillButtonManager>(true);
    if constexpr (std::is_same_v<Level, LevelController>) TUT_FirstTUT::AddToBattle();
}

} // namespace

void RegisterBattleScenes() {
    // Damage numbers, arrows and skill effects draw over the fighters on the default layer.
    engine::SortingLayers::define("Effect");
    RegisterBattleTemplates();
    BattleScreenTemplates::Register();
    BattleRewardLedger::Register();
    TUT_FirstTUT::Register();
    engine::SceneManager::registerScene(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME),
                                        BuildBattle<LevelController>);
    engine::SceneManager::registerScene(std::string(GameConst::GameScene::SCENE_NAME_ENDLESS),
                                        BuildBattle<EndlessWaveController>);
}
