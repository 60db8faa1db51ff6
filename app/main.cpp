#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#include <csignal>

namespace {

void requestQuit(int) { engine::Application::quit(); }

} // namespace

int main(int argc, char** argv) {
    engine::CommandLine args(argc, argv);
    if (auto dir = args.value("--data-dir")) engine::Paths::setDataDir(*dir);
    engine::Log::setFileFolder(engine::Paths::dataDir());
    std::signal(SIGINT, requestQuit);
    std::signal(SIGTERM, requestQuit);

    engine::Runtime runtime;
    engine::SceneManager::registerScene("Start", [](engine::Scene&) {});
    runtime.scenes().loadNow("Start");
    engine::Log::info("engine started (headless), scene '", runtime.scenes().activeSceneName(), "'");

    if (auto frames = args.intValue("--frames")) {
        runtime.runFrames(*frames);
        return 0;
    }
    return runtime.run();
}
