/*
 * Decides at start-up whether the game gets a window and connects the window and its renderer to
 * the Runtime. The steps run in order (display, window, renderer), and the first that fails leaves
 * the Runtime's backends as they were. A screenshot request is scheduled in either case, and its
 * callback ends the program.
 */
#include "engine/sdl/SdlApp.h"

#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

#include <cstdlib>

namespace engine {
namespace {

// A variable that is set but empty counts as unset.
bool displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // An explicit SDL video driver (offscreen, a phone's) needs no X or Wayland display.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

void scheduleScreenshot(Runtime& runtime, const CommandLine& args) {
    auto path = args.value("--screenshot");
    if (!path) return;
    int frames = args.intValue("--frames").value_or(1);
    // The callback runs after this function has returned, so it captures its own copy of the path.
    runtime.system<RenderSystem>().requestScreenshot(*path, frames, [file = *path](bool saved) {
        if (saved) {
            Log::info("screenshot saved to ", file);
        } else {
            // The backend has logged why; a script waiting for the picture must hear of it.
            Log::error("no screenshot was saved to ", file);
            Application::setExitStatus(1);
        }
        // Quits after a failure too, so that a waiting script gets its exit status.
        Application::quit();
    });
}

} // namespace

bool SdlApp::configure(Runtime& runtime, const CommandLine& args) {
    // A lambda called on the spot: each failure can return early and still reach the screenshot
    // request below.
    bool windowed = [&] {
        if (args.has("--headless")) return false;
        if (!displayAvailable()) {
            Log::info("no display (DISPLAY and WAYLAND_DISPLAY are unset): running headless");
            return false;
        }
        WindowOptions options;
        options.fullscreen = args.has("--fullscreen");
        if (auto text = args.value("--window")) {
            // An unparsable size leaves the options at their defaults, which the message then
            // reports.
            if (auto size = CommandLine::parseSize(*text)) {
                options.width = size->width;
                options.height = size->height;
            } else {
                Log::error("--window needs WIDTHxHEIGHT (each 1 to ", CommandLine::kMaxSide, "), got '", *text,
                           "'; using ", options.width, "x", options.height);
            }
        }
        auto window = SdlWindow::open(options);
        if (!window) {
            Log::info("running headless: no window could be opened");
            return false;
        }
        // The window is passed without a move because the platform takes it over below.
        auto backend = SdlRenderBackend::create(window);
        if (!backend) {
            Log::info("running headless: no renderer for the window");
            return false;
        }
        // Both backends are installed only once both window and renderer exist, so a half-finished
        // setup doesn't reach the Runtime.
        runtime.system<RenderSystem>().setBackend(std::move(backend));
        runtime.setBackend(std::make_unique<SdlPlatform>(std::move(window)));
        return true;
    }();
    scheduleScreenshot(runtime, args);
    return windowed;
}

} // namespace engine
