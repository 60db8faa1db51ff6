/*
 * Boots the real game inside the test process and tears it down again, over one data folder that
 * stands for the player's disk. Both constructors and restart() end in boot(), which points the
 * engine at the folder, builds a runtime from the seed and frame time, registers the game and
 * loads the start scene. Much of the engine's state is global, so teardown has to reset it by
 * hand, and a second game alive at once would share it.
 */
#include "tests/player/driver/PlayerGame.h"

#include "app/RegisterGame.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>

namespace test_player {
namespace {

// A fresh registry each boot, filled as the executable fills it.
void RegisterFreshGame() {
    // Registration starts from empty tables, because restart() and later games come through here
    // again in the same process.
    engine::Templates::clear();
    engine::SceneManager::unregisterAll();
    RegisterGame();
}

} // namespace

std::filesystem::path PlayerGame::NewFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test runs apart, and the counter keeps apart the folders of
    // one run.
    auto folder = std::filesystem::temp_directory_path() /
                  ("zh-player-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder of this name may be left over from an earlier run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Ads fill at once and a placeholder plays for a tenth of a second, so a win's interstitial
    // never holds a battle that runs faster than the wall clock.
    std::ofstream(folder / "services.json") << R"({"adFillDelaySeconds": 0.0, "adDurationSeconds": 0.1})";
    return folder;
}

PlayerGame::PlayerGame(std::uint32_t seed, double frameSeconds)
    : seed_(seed), frameSeconds_(frameSeconds), folder_(NewFolder()) {
    boot();
}

PlayerGame::PlayerGame(std::uint32_t seed, std::filesystem::path folder)
    : seed_(seed), frameSeconds_(kFrameSeconds), folder_(std::move(folder)), ownsFolder_(false) {
    boot();
}

PlayerGame::~PlayerGame() {
    // The runtime goes first, while the data folder's path and the prefs are still in place.
    runtime_.reset();
    engine::MainThreadDispatcher::clear();
    engine::Prefs::resetInstance();
    engine::Paths::reset();
    engine::Time::setTimeScale(1.f);
    engine::Application::resetForTests();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (ownsFolder_) std::filesystem::remove_all(folder_, ec);
}

void PlayerGame::boot() {
    // The path is set before the prefs are dropped and the runtime is built, so what they load
    // comes from this folder.
    engine::Paths::setDataDir(folder_.string());
    engine::Prefs::resetInstance();
    engine::RuntimeOptions options;
    options.headlessFrameTime = frameSeconds_;
    options.randomSeed = seed_;
    runtime_ = std::make_unique<engine::Runtime>(options);
    RegisterFreshGame();
    runtime_->scenes().loadNow("Start");
}

void PlayerGame::restart() {
    runtime_.reset();
    engine::MainThreadDispatcher::clear();
    engine::Time::setTimeScale(1.f);
    boot();
}

UserProfileController& PlayerGame::profile() { return DataController::Instance()->UserProfile(); }

void PlayerGame::startBattle(const BattleChoice& choice) {
    Context::levelSelect = choice.level;
    Context::difficultSelect = choice.difficult;
    // Zones count from 0 in tens of levels: levels 1 to 10 give 0, level 11 gives 1.
    Context::currentZone = (choice.level - 1) / 10;
    const std::string_view scene =
        choice.endless ? GameConst::GameScene::SCENE_NAME_ENDLESS : GameConst::GameScene::SCENE_NAME_PLAY_NAME;
    runtime_->scenes().loadNow(std::string(scene));
}

void PlayerGame::frame() { runtime_->stepFrame(frameSeconds_); }

} // namespace test_player
