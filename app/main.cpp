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
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/AssetsFolder.h"
#include "foundation/services/ServiceObjects.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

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

// The assets folder could not be played from; 1 (no picture saved) and 2 (a bad command line)
// are set where they arise.
constexpr int kExitNoAssets = 3;

std::string FilesAndStatuses() {
    return "\nfiles:\n"
           "  data folder        " + engine::Paths::dataDirChoice() + " unless --data-dir or ZORVEX_DATA_DIR names another;\n"
           "                     it holds the save (prefs.sqlite) and the service records\n"
           "  log                log.txt in the data folder (log.1.txt: the one before, past 1 MiB)\n"
           "\nexit status:\n"
           "  0  the game ended normally (the window closed, a quit request, --frames done)\n"
           "  1  the picture of --screenshot was not saved\n"
           "  2  the command line is malformed\n"
           "  3  the assets folder is missing, unreadable or holds none of the game's data\n";
}

void requestQuit(int) { engine::Application::quit(); }

} // namespace

int main(int argc, char** argv) {
    const engine::CommandLine args(argc, argv, kOptions);
    const std::string usage = engine::CommandLine::usage("zorvex_heroes", kOptions) + kEnvironment + FilesAndStatuses();
    if (!args.ok()) {
        std::fprintf(stderr, "zorvex_heroes: %s\n\n%s", args.error().c_str(), usage.c_str());
        return 2;
    }
    if (args.helpRequested()) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    if (auto dir = args.value("--data-dir")) engine::Paths::setDataDir(*dir);
    // Before any window: without its data the game could show nothing but empty boxes.
    if (const std::string problem = AssetsFolderProblem(); !problem.empty()) {
        std::fprintf(stderr, "zorvex_heroes: %s\n", problem.c_str());
        return kExitNoAssets;
    }

    engine::Runtime runtime;
    // After the runtime, which starts with no quit request. A closed terminal (SIGHUP) ends the
    // game as a quit request does, so the save is closed properly.
    for (int quitSignal : {SIGINT, SIGTERM, SIGHUP}) std::signal(quitSignal, requestQuit);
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
    // A run stopped before the frame to save (a quit request, --frames 0) saved no picture.
    runtime.system<engine::RenderSystem>().cancelScreenshots();
    if (profile) std::fputs(runtime.profiler().report().c_str(), stdout);
    // Close the store while the log still exists, so its last writes are reported.
    engine::Prefs::resetInstance();
    const int status = engine::Application::exitStatus();
    // The log's last line tells a finished run from one that was cut off.
    engine::Log::info("zorvex_heroes ended cleanly, exit status ", status);
    return status;
}
