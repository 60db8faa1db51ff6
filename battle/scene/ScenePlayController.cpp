/*
 * Runs the battle's set-up as a fixed chain, then passes each frame on to the on-screen controls.
 * start() calls Init, whose steps hand their results on through the Ref fields: InitHero fills
 * heroController, which the skill buttons read through this object and the camera takes as its
 * target. The level starts last, once hero, controls and camera are wired. A step whose Ref is
 * empty is skipped, so the remaining steps still run.
 */
#include "battle/scene/ScenePlayController.h"

#include "battle/bullets/VlyBulletManager.h"
#include "battle/combat/IHeroController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/world/LevelController.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/save/WornSkin.h"

void ScenePlayController::awake() {
    AssignInstance(*this);
    VlyBulletManager::instance().RemoveAllBulletAppear();
}

// Set-up runs once everything of the scene exists, so the level, the controls and the rig that
// the scene builder adds after this component are there to wire.
void ScenePlayController::start() {
    if (!initialised_) Init();
}

void ScenePlayController::Init() {
    // Set before the steps run, so start() does not repeat the set-up when Init was called
    // earlier.
    initialised_ = true;
    InitHero();
    InitInput();
    InitCamera();
    InitLevelController();
    // The track fades in after 0.3 s; its loudness is the player's music setting.
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->PlayMusic(kMusic, 0.3f, 0.f);
}

std::string ScenePlayController::HeroTemplate(int heroId, int skinId) {
    const Skin* skin = WornSkin(heroId, skinId);
    // The empty string means no skin record was found; InitHero then spawns nothing and logs the
    // error.
    return skin ? skin->heroPrefab : std::string{};
}

void ScenePlayController::InitHero() {
    int heroId = 0;
    int skinId = 0;
    if (DataController* data = DataController::Instance()) {
        const DataPlayer& player = data->UserProfile().dataPlayer();
        heroId = player.idHeroCurrent;
        // -1 stands for a hero with no saved skin. Without a DataController both ids stay 0.
        skinId = player.skinHero.get(heroId, -1);
    }
    const std::string path = HeroTemplate(heroId, skinId);
    engine::Object* made = path.empty() ? nullptr : SimplePool::Spawn(path, GameConst::PLAYER_START_POS, 0.f);
    IHeroController* hero = made ? made->getComponent<IHeroController>() : nullptr;
    if (!hero) {
        engine::Log::error("no hero template for hero ", heroId, " ('", path, "')");
        // heroController stays empty here, so the camera gets no target and the buttons find no
        // hero.
        return;
    }
    heroController = hero;
    hero->InitFirst(heroId);
    hero->Init();
}

void ScenePlayController::InitInput() {
    if (AbsSkillButtonManager* controls = skillButtonManager.get()) controls->InitFist(this);
}

void ScenePlayController::InitCamera() {
    engine::CameraRig2D* rig = cam2D.get();
    if (!rig) return;
    mainCam = rig->camera();
    if (IHeroController* hero = heroController.get()) rig->addTarget(&hero->object(), 1.f, 1.f, 0.f, {});
    if (DataController* data = DataController::Instance()) data->UpdateCameraCanvasGlobal(mainCam.get());
}

void ScenePlayController::InitLevelController() {
    if (LevelController* level = levelController.get()) level->Init(*this);
}

void ScenePlayController::update() {
    if (AbsSkillButtonManager* controls = skillButtonManager.get()) controls->UpdateFrame();
}
