#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <utility>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Zorvex Heroes";
    // Landscape, in window points.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// The game's one window and SDL's video subsystem, shared by the platform (events) and the
// renderer, so whichever goes last closes it.
class SdlWindow final {
public:
    // Null, with a logged reason, when there is no display or SDL cannot open a window. A size
    // larger than the screen's usable area is shrunk to fit, keeping its shape.
    static std::shared_ptr<SdlWindow> open(const WindowOptions& options);
    static std::pair<int, int> fitWithin(int width, int height, int maxWidth, int maxHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* get() const { return window_; }
    // Drawable size in pixels (larger than the window's points on hi-dpi screens).
    Vec2 pixelSize() const;
    // Pixels per window point, per axis.
    Vec2 pixelsPerPoint() const;
    // Brings Screen up to date with the drawable size.
    void updateScreenSize() const;

private:
    // Only open() makes windows; the key keeps make_shared usable.
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    SdlWindow(OpenKey, SDL_Window* window) : window_(window) {}

private:
    SDL_Window* window_;
};

} // namespace engine
