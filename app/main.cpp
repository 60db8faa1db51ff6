#include "battle/scene/GamePlayScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/save/FoundationTemplates.h"
#include "foundation/services/ServiceObjects.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyTemplates.h"

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

void requestQuit(int) { engine::Application::quit(); }

// The start scene holds the app root, which loads the database and the player's progress and
// lives on across scenes; the start screen itself comes with the lobby.
void buildStart(engine::Scene&) {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    engine::Templates::instantiate(GameConfig::GamePath::DATA_CONTROLLER);
    PlaceServiceObjects();
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLine args(argc, argv);
    if (auto dir = args.value("--data-dir")) engine::Paths::setDataDir(*dir);
    engine::Log::setFileFolder(engine::Paths::dataDir());
    std::signal(SIGINT, requestQuit);
    std::signal(SIGTERM, requestQuit);

    engine::Runtime runtime;
    // Tests seed the engine's source themselves; a player gets a new sequence each run.
    engine::Random::seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    bool windowed = engine::SdlApp::configure(runtime, args);
    if (windowed) engine::Audio::setDevice(engine::SdlAudioDevice::open());
    RegisterFoundationTemplates();
    RegisterLobbyTemplates();
    RegisterLobbyServices();
    RegisterBattleScenes();
    engine::SceneManager::registerScene("Start", buildStart);
    runtime.scenes().loadNow("Start");
    // Until the start screen exists, the game opens a new player's first battle, as it will.
    Context::levelSelect = 1;
    Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
    runtime.scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME));
    engine::Log::info("engine started (", windowed ? "window" : "headless", "), scene '",
                      runtime.scenes().activeSceneName(), "'");

    // Frame phase timings, printed when the game ends.
    const bool profile = args.has("--profile");
    runtime.profiler().setEnabled(profile);
    int status = 0;
    if (auto frames = args.intValue("--frames")) {
        runtime.runFrames(*frames);
    } else {
        status = runtime.run();
    }
    if (profile) std::fputs(runtime.profiler().report().c_str(), stdout);
    // Close the store while the log still exists, so its last writes are reported.
    engine::Prefs::resetInstance();
    return status;
}
