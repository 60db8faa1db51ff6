/*
 * Runs the start screen and the loading screen. Both controllers begin a scene load with
 * activation held back and keep it in AO, wait, and then let it go: the start screen when the
 * player presses the button, the loading screen by itself when its time is up. The text and the
 * hero are separate components that animate during the wait and take no part in the load.
 */
#include "lobby/start/StartScreenController.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "heroes/hero/HeroParameter.h"

namespace {

constexpr float kNearlyLoaded = 0.95f;

// Waits a frame at a time and counts each frame's measured real time, so the wait lasts what it
// says whatever the first frame took (a 0 s first frame would otherwise never end it).
engine::Routine waitRealSeconds(float seconds, std::function<bool()> done = {}) {
    // The test comes before the wait, so a length of 0 or a condition already met ends it without
    // a frame. With 2 s and frames of 0.5 s it resumes four times. The condition is taken by
    // value, so it lives in the routine's own frame across the waits.
    float elapsed = 0.f;
    while (elapsed < seconds && !(done && done())) {
        co_await engine::Wait::nextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
}

} // namespace

std::string StartScreenController::ChooseTarget(int highestNormalLevel) {
    // Level 1 is the first level, so a highest level of 1 or less goes to the battle and 2 goes to
    // the menu. The battle's zone, level and difficulty are written here, before the load is
    // requested; the menu branch leaves them alone.
    if (highestNormalLevel > 1) return std::string(GameConst::GameScene::SCENE_NAME_MAIN_MENU);
    Context::currentZone = 0;
    Context::levelSelect = 1;
    Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
    return std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME);
}

void StartScreenController::start() {
    Context::InitFirebaseData();
    if (engine::Object* button = buttonStart.get()) {
        if (auto* b = button->getComponent<engine::ui::Button>()) b->onClick.add(this, &StartScreenController::Startgame);
    }
    startRoutine(IStartLoading());
}

engine::Routine StartScreenController::IStartLoading() {
    AO = engine::Runtime::current().scenes().loadAsync(
        ChooseTarget(PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL)));
    // Holds the loaded scene back, or it could replace this screen before the button is pressed.
    // Startgame lifts the hold.
    if (AO) AO->allowSceneActivation = false;
    // Whichever comes first ends the wait: minTimeWait seconds, or progress of at least 0.95.
    // Without a load the condition stays false and the full time passes.
    co_await waitRealSeconds(minTimeWait, [this] { return AO && AO->progress() >= kNearlyLoaded; });
    if (engine::Object* button = buttonStart.get()) button->setActive(true);
}

void StartScreenController::Startgame() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (AO) AO->allowSceneActivation = true;
}

void LoadingController::start() { startRoutine(IStartLoading()); }

engine::Routine LoadingController::IStartLoading() {
    AO = engine::Runtime::current().scenes().loadAsync(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME));
    if (AO) AO->allowSceneActivation = false;
    // No condition is given here, so the full 2 s pass even when the load finishes sooner.
    co_await waitRealSeconds(minTimeWait);
    if (AO) AO->allowSceneActivation = true;
}

void LoadingText::start() { startRoutine(Loading()); }

// Has no end of its own; a full round takes 3 s, one for each text.
engine::Routine LoadingText::Loading() {
    for (;;) {
        for (const char* step : {loading1, loading2, loading3}) {
            ScreenParts::SetText(txtLoading, step);
            co_await engine::Wait::realSeconds(1.0);
        }
    }
}

// Needs the saved profile, the hero's configuration and a skin; if one is missing, the graphics
// stay as they were built.
void LoadingCharacter::start() {
    const DataController* root = DataController::Instance();
    if (!root) return;
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(root->UserProfile().dataPlayer().idHeroCurrent);
    const Skin* skin = hero ? ReadHeroSkin(*hero) : nullptr;
    if (!skin) return;
    for (const auto& pose : {aniHeroPlay, aniHeroLoading}) {
        if (engine::ui::SkeletonGraphic* graphic = pose.get()) {
            // The data goes in before the animation, since "idle" has to come from the new
            // skeleton. An empty pose is skipped, so a screen may fill just one of the two.
            graphic->setSkeletonData(skin->aniDataAsset);
            graphic->state().setAnimation(0, "idle", true);
        }
    }
}
