#pragma once

#include "app/RegisterGame.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "foundation/core/enums/SceneConst.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/menu/UISceneMenuController.h"
#include "support/LobbyHands.h"
#include "support/SaveFixture.h"

#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

// The game as it starts, in "MainMenu", over a store of its own with both clocks in the test's
// hands: a fresh runtime, the game's templates and scenes, the start scene's app root, then the
// lobby. `progress` runs on the store before the lobby is entered (a returning player's level,
// tutorial, today's login claimed). restart() quits and starts again over the same store.
class MenuFixture : public save_test::SaveFixture {
protected:
    void TearDown() override {
        close();
        engine::Time::setTimeScale(1.f);
        engine::Application::resetForTests();
        SaveFixture::TearDown();
    }

    // A player past the first level who has done the tutorial.
    static void ReturningPlayer() {
        PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 2);
        PlayerPrefManager::SetIndexTUT(3);
    }
    // The same, back later on a day whose login reward is claimed: nothing opens at the entry.
    static void ReturningPlayerToday() {
        ReturningPlayer();
        PlayerPrefManager::SetToDayClaimReward(true);
    }

    // The game at its start screen, the app root loaded.
    void boot() {
        runtime = std::make_unique<engine::Runtime>();
        engine::Templates::clear();
        engine::SceneManager::unregisterAll();
        RegisterGame();
        runtime->scenes().loadNow("Start");
    }
    template <typename Progress = void (*)()>
    void enter(Progress progress = &ReturningPlayerToday) {
        boot();
        progress();
        runtime->scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_MAIN_MENU));
        frames(3);
    }
    void close() {
        runtime.reset();
        engine::MainThreadDispatcher::clear();
        engine::Prefs::resetInstance();
    }
    template <typename Progress = void (*)()>
    void restart(Progress progress = [] {}) {
        close();
        enter(progress);
    }

    // Frames with the clocks held still; a tap is pressed and lifted within the first two.
    void frames(int n, double frame = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) runtime->stepFrame(frame);
    }
    std::string scene() const { return runtime->scenes().activeSceneName(); }
    // Real time: both clocks move with the frames.
    void seconds(double s, double frame = 0.1) {
        for (double t = 0; t < s - 1e-9; t += frame) {
            device->advance(frame);
            tamperFree->advance(frame);
            runtime->stepFrame(frame);
        }
    }
    bool tap(std::string_view button) {
        const bool found = LobbyHands::Tap(button);
        frames(2);
        return found;
    }
    void back() {
        LobbyHands::Back();
        frames(2);
    }

    UISceneMenuController& menu() { return *UISceneMenuController::instance(); }
    UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

    std::unique_ptr<engine::Runtime> runtime;
};

} // namespace testing_support
