#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct AppState {
    bool quit = false;
    int targetFrameRate = 60;
    std::string version = "1.0.0";
    bool screenAlwaysOn = false;
};

AppState& state() {
    static AppState s;
    return s;
}

} // namespace

void Application::quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
const std::string& Application::version() { return state().version; }
void Application::setVersion(std::string version) { state().version = std::move(version); }
void Application::setScreenAlwaysOn(bool on) { state().screenAlwaysOn = on; }
bool Application::screenAlwaysOn() { return state().screenAlwaysOn; }
bool Application::isPaused() { return Runtime::exists() && Runtime::current().applicationPaused(); }
bool Application::isHeadless() { return !Runtime::exists() || Runtime::current().backend().headless(); }
void Application::resetForTests() { state() = AppState{}; }

} // namespace engine
