#include "app/RegisterGame.h"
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
#include "foundation/services/ServiceObjects.h"

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

using Kind = engine::CommandLine::Kind;
// Every option the game takes, one a line; the usage (--help) is made from this table.
constexpr engine::CommandLine::Option kOptions[] = {
    {"--window", Kind::Text, "WxH", "window size (default 1280x720, resizable; fitted to the screen)"},
    {"--fullscreen", Kind::Flag, "", "fills the screen"},
    {"--headless", Kind::Flag, "", "runs without a window (also chosen when there is no display)"},
    {"--data-dir", Kind::Text, "PATH", "keeps the save, the log and the service records in PATH"},
    {"--frames", Kind::Count, "N", "runs N frames and exits"},
    {"--screenshot", Kind::Text, "PATH", "with --frames N, saves the last frame as a PNG"},
    {"--profile", Kind::Flag, "", "prints the time each frame phase took when the game ends"},
};

constexpr const char* kEnvironment = "\nenvironment:\n"
                                     "  ZORVEX_DATA_DIR    the data folder, when --data-dir is not given\n"
                                     "  ZORVEX_ASSETS_DIR  the game's assets folder\n";

void requestQuit(int) { engine::Application::quit(); }

} // namespace

int main(int argc, char** argv) {
    const engine::CommandLine args(argc, argv, kOptions);
    const std::string usage = engine::CommandLine::usage("zorvex_heroes", kOptions) + kEnvironment;
    if (!args.ok()) {
        std::fprintf(stderr, "zorvex_heroes: %s\n\n%s", args.error().c_str(), usage.c_str());
        return 2;
    }
    if (args.helpRequested()) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    if (auto dir = args.value("--data-dir")) engine::Paths::setDataDir(*dir);

    engine::Runtime runtime;
    // After the runtime, which starts with no quit request.
    std::signal(SIGINT, requestQuit);
    std::signal(SIGTERM, requestQuit);
    // Tests seed the engine's source themselves; a player gets a new sequence each run.
    engine::Random::seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    bool windowed = engine::SdlApp::configure(runtime, args);
    // Opened once the window is settled, so the run's header says which; earlier lines follow it.
    engine::Log::setFileFolder(engine::Paths::dataDir(),
                               engine::Log::concat("zorvex_heroes ", engine::Application::version(), ", data folder ",
                                                   engine::Paths::dataDir(), ", ", windowed ? "window" : "headless"));
    if (windowed) engine::Audio::setDevice(engine::SdlAudioDevice::open());
    RegisterGame();
    // The start screen leads a new player into the first battle and everyone else into the lobby.
    runtime.scenes().loadNow("Start");
    engine::Log::info("engine started (", windowed ? "window" : "headless", "), scene '",
                      runtime.scenes().activeSceneName(), "'");

    // Frame phase timings, printed when the game ends.
    const bool profile = args.has("--profile");
    runtime.profiler().setEnabled(profile);
    if (auto frames = args.intValue("--frames")) {
        runtime.runFrames(*frames);
    } else {
        runtime.run();
    }
    if (profile) std::fputs(runtime.profiler().report().c_str(), stdout);
    // Close the store while the log still exists, so its last writes are reported.
    engine::Prefs::resetInstance();
    return engine::Application::exitStatus();
}
