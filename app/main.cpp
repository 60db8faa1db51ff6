#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlApp.h"

#include <csignal>

namespace {

void requestQuit(int) { engine::Application::quit(); }

void buildStart(engine::Scene&) {
    engine::Object& eye = engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLine args(argc, argv);
    if (auto dir = args.value("--data-dir")) engine::Paths::setDataDir(*dir);
    engine::Log::setFileFolder(engine::Paths::dataDir());
    std::signal(SIGINT, requestQuit);
    std::signal(SIGTERM, requestQuit);

    engine::Runtime runtime;
    bool windowed = engine::SdlApp::configure(runtime, args);
    engine::SceneManager::registerScene("Start", buildStart);
    runtime.scenes().loadNow("Start");
    engine::Log::info("engine started (", windowed ? "window" : "headless", "), scene '",
                      runtime.scenes().activeSceneName(), "'");

    if (auto frames = args.intValue("--frames")) {
        runtime.runFrames(*frames);
        return 0;
    }
    return runtime.run();
}
