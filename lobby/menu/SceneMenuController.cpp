#include "lobby/menu/SceneMenuController.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/save/DataController.h"
#include "lobby/menu/UISceneMenuController.h"

void SceneMenuController::start() {
    engine::Time::setTimeScale(1.f);
    if (DataController* root = DataController::Instance()) root->UpdateCameraCanvasGlobal(cameraMain.get());
    if (EventMainMenuManager* hub = sceneEventManager.get()) hub->Init();
    engine::Object* lobby = engine::Templates::instantiate(sceneUIControllerPrefab);
    sceneUIControllerIns = lobby ? lobby->getComponent<UISceneMenuController>() : nullptr;
    if (UISceneMenuController* ui = sceneUIControllerIns.get()) ui->Init(cameraMain.get());
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->PlayMusic(kMusic, 0.3f, 0.f);
}

// The once-a-second tick counts each frame's own real time: a time read once on entry would
// make the tick's rate depend on that one frame (a 0 s first frame would never tick).
void SceneMenuController::update() {
    UISceneMenuController* ui = sceneUIControllerIns.get();
    if (!ui) return;
    ui->UpdateState();
    tempCounter -= engine::Time::unscaledDeltaTime();
    if (tempCounter <= 0.f) {
        tempCounter = 1.f;
        ui->UpdateEachSecond();
    }
}

void SceneMenuController::OnBaseBack() {
    BaseScene::OnBaseBack();
    if (EventMainMenuManager* hub = sceneEventManager.get()) {
        hub->OnClickOpenExtraPanel(static_cast<int>(IndexExtraUIObject::QUIT_GAME), false, false);
    }
}
