/*
 * Holds the process-wide settings in one static state, built on first use, that the setters and
 * getters share. The pause and headless answers are not stored here; they are asked of the current
 * Runtime on each call.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

#include <atomic>

namespace engine {
namespace {

struct AppState {
    std::atomic<bool> quit = false;
    int exitStatus = 0;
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
void Application::clearQuit() { state().quit = false; }
int Application::exitStatus() { return state().exitStatus; }
void Application::setExitStatus(int status) { state().exitStatus = status; }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
const std::string& Application::version() { return state().version; }
void Application::setVersion(std::string version) { state().version = std::move(version); }
void Application::setScreenAlwaysOn(bool on) { state().screenAlwaysOn = on; }
bool Application::screenAlwaysOn() { return state().screenAlwaysOn; }
// The existence test comes first so that current() is reached only with a runtime. Without one the
// application counts as not paused, but as headless.
bool Application::isPaused() { return Runtime::exists() && Runtime::current().applicationPaused(); }
bool Application::isHeadless() { return !Runtime::exists() || Runtime::current().backend().headless(); }
void Application::resetForTests() {
    // The atomic member makes AppState non-assignable, so the defaults are written out again field
    // by field; keep them equal to the initialisers above.
    AppState& s = state();
    s.quit = false;
    s.exitStatus = 0;
    s.targetFrameRate = 60;
    s.version = "1.0.0";
    s.screenAlwaysOn = false;
}

} // namespace engine
