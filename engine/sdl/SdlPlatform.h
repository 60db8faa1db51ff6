#pragma once

#include "engine/core/Math.h"
#include "engine/core/PlatformBackend.h"

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;

namespace engine {

class SdlWindow;

// The desktop (and later the phone) platform over SDL: window events, the mouse as
// pointer 0, fingers as pointers 1 and up, keys, and frame pacing. Positions reach Input
// in drawable pixels with the origin at the bottom-left.
class SdlPlatform final : public PlatformBackend {
public:
    explicit SdlPlatform(std::shared_ptr<SdlWindow> window);

    bool headless() const override { return false; }
    void pollEvents(Input& input) override;
    double now() const override;
    void pace(double frameStart, int targetFrameRate) override;
    bool quitRequested() const override { return quit_; }

    const std::shared_ptr<SdlWindow>& window() const { return window_; }

    // When the wait after a frame ends: the frame began at frameStart and its present returned
    // at presented. Without vsync (refresh 0): 1/target after the frame began. With vsync the
    // present waited for the display's refresh, and frames are held to every k-th refresh, the k
    // that keeps the rate at or above the target (every other refresh of a 120 or 144 Hz display
    // for 60 fps, every one at 60 Hz): the next frame starts just past the (k-1)-th refresh after
    // this present, so its own present lands on the k-th. Waiting for 1/target instead would miss
    // that refresh for the one after it (48 fps on a 144 Hz display).
    static double waitUntil(double frameStart, double presented, int targetFrameRate, double refresh);

private:
    void handle(const SDL_Event& event, Input& input);
    void handleWindow(const SDL_Event& event);
    // Mouse positions are in window points, top-left origin.
    Vec2 fromWindowPoint(float x, float y) const;
    // Finger positions are 0..1 of the window, top-left origin.
    Vec2 fromNormalized(float x, float y) const;
    int pointerForFinger(std::int64_t finger, bool create);
    void setPaused(bool paused);
    // The display's refresh rate when the window's renderer presents with vsync, else 0.
    double vsyncRefresh() const;

    std::shared_ptr<SdlWindow> window_;
    std::map<std::int64_t, int> fingers_;
    bool mouseDown_ = false;
    bool quit_ = false;
    double frequency_ = 1.0;
};

} // namespace engine
