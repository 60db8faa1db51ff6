/*
 * Sets up the lobby at start-up in one call. Register adds the templates, then the table that ties
 * each screen index to a template path, and last the menu and loading scenes. BuildMenuScene is
 * only handed over there as a callback; when it runs, it creates the camera, the event hub and the
 * scene controller and links them through plain pointers.
 */
#include "lobby/LobbyScreens.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/ui/ScreenTable.h"
#include "lobby/dailylogin/DailyLoginTemplate.h"
#include "lobby/dailyshop/DailyShopTemplate.h"
#include "lobby/fuel/FuelPackTemplate.h"
#include "lobby/levels/SelectChallengeModeTemplate.h"
#include "lobby/levels/SelectLevelTemplate.h"
#include "lobby/menu/SceneMenuController.h"
#include "lobby/quests/QuestTemplates.h"
#include "lobby/shop/ShopTemplate.h"
#include "lobby/start/StartTemplates.h"
#include "lobby/tutorial/TutorialTemplate.h"

#include <string>

namespace {

// Converts the enum to the int by which the table's rows are keyed.
int at(IndexExtraUIObject index) { return static_cast<int>(index); }

// The menu scene: its camera, its hub and its scene object, which builds the lobby on entry.
void BuildMenuScene(engine::Scene&) {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    // The hub and the camera are made before the controller, which needs the address of both.
    EventMainMenuManager& hub = engine::Object::create("EventMainMenuManager").addComponent<EventMainMenuManager>();
    SceneMenuController& scene = engine::Object::create("SceneMenuController").addComponent<SceneMenuController>();
    // These fields are filled after addComponent has returned, so the controller cannot read them
    // while it is being added.
    scene.sceneUIControllerPrefab = std::string(LobbyScreens::kMenuRoot);
    scene.sceneEventManager = &hub;
    scene.cameraMain = &camera;
}

} // namespace

namespace LobbyScreens {

// The level, shop, fuel and challenge templates are named in the table but added by
// RegisterLobbyTemplates, so both functions must run before those screens can open. Each row below
// is either a popup that leaves the lobby visible or a full screen that hides it; the last two
// flags are opposites in every row.
void Register() {
    RegisterMenuTemplates();
    RegisterSettingTemplates();
    RegisterChestTemplates();
    RegisterNewTemplates();
    DailyLoginTemplate::Register();
    QuestTemplates::Register();
    DailyShopTemplate::Register();
    TutorialTemplate::Register();
    // The lobby's screens, one line each: index, template, title, popup, hides the lobby. The
    // other layers add theirs; an index without a template is logged, never opened.
    ScreenTable::Add({
        {at(IndexExtraUIObject::QUIT_GAME), std::string(kQuitGame), "QUIT", true, false},
        {at(IndexExtraUIObject::SETTING), std::string(kSetting), "SETTINGS", true, false},
        {at(IndexExtraUIObject::CHEST), std::string(kChest), "CHEST", false, true},
        {at(IndexExtraUIObject::NEW), std::string(kNew), "NEW", true, false},
        {at(IndexExtraUIObject::DAILY_LOGIN), std::string(DailyLoginTemplate::kDailyLogin), "DAILY LOGIN", true, false},
        {at(IndexExtraUIObject::QUEST), std::string(QuestTemplates::kQuest), "ACHIEVEMENTS", true, false},
        {at(IndexExtraUIObject::DAILY_QUEST), std::string(QuestTemplates::kDailyQuest), "DAILY QUESTS", true, false},
        {at(IndexExtraUIObject::DAILY_SHOP), std::string(DailyShopTemplate::kDailyShop), "DAILY SHOP", true, false},
        {at(IndexExtraUIObject::SELECT_LEVEL), std::string(SelectLevelTemplate::kSelectLevel), "SELECT LEVEL", false, true},
        {at(IndexExtraUIObject::SHOP), std::string(ShopTemplate::kShop), "SHOP", true, false},
        {at(IndexExtraUIObject::FUEL_PACK), std::string(FuelPackTemplate::kFuelPack), "ENERGY", true, false},
        {at(IndexExtraUIObject::CHALLENGE), std::string(SelectChallengeModeTemplate::kSelectChallengeMode), "CHALLENGE", false, true},
    });
    // Passes the function without calling it: no menu object is created during registration.
    engine::SceneManager::registerScene(std::string(GameConst::GameScene::SCENE_NAME_MAIN_MENU), BuildMenuScene);
    StartTemplates::RegisterLoadingScene();
}

} // namespace LobbyScreens
