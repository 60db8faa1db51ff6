#include "engine/sdl/SdlWindow.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

} // namespace

std::pair<int, int> SdlWindow::fitWithin(int width, int height, int maxWidth, int maxHeight) {
    if (maxWidth <= 0 || maxHeight <= 0 || (width <= maxWidth && height <= maxHeight)) return {width, height};
    // Keeps the shape: the scale of the side that overflows most.
    const double scale = std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
    return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

std::shared_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::warning("SDL video could not start: ", SDL_GetError());
        return nullptr;
    }
    int width = options.width;
    int height = options.height;
    SDL_Rect usable{};
    if (!options.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const auto fitted = fitWithin(width, height, usable.w, usable.h);
        if (fitted.first != width || fitted.second != height) {
            Log::info("a ", width, "x", height, " window does not fit the screen (", usable.w, "x", usable.h,
                      "); using ", fitted.first, "x", fitted.second);
            width = fitted.first;
            height = fitted.second;
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, width), std::max(1, height), flags);
    if (!window) {
        Log::warning("SDL could not open a window: ", SDL_GetError());
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    auto owned = std::make_shared<SdlWindow>(OpenKey{}, window);
    owned->updateScreenSize();
    return owned;
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    // The last SDL user also releases what SDL set up behind the subsystems (D-Bus).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Vec2 SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Vec2 pixels = pixelSize();
    return {w > 0 ? pixels.x / static_cast<float>(w) : 1.f, h > 0 ? pixels.y / static_cast<float>(h) : 1.f};
}

void SdlWindow::updateScreenSize() const {
    Vec2 pixels = pixelSize();
    Screen::setSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

} // namespace engine

// SDL starts D-Bus for the window and never shuts it down (that hint arrives in later
// SDL releases); its buffers live until exit. Keeps sanitizer builds' leak reports to our
// own code. LeakSanitizer looks this hook up by name; other builds never call it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
