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

private:
    void handle(const SDL_Event& event, Input& input);
    void handleWindow(const SDL_Event& event);
    // Mouse positions are in window points, top-left origin.
    Vec2 fromWindowPoint(float x, float y) const;
    // Finger positions are 0..1 of the window, top-left origin.
    Vec2 fromNormalized(float x, float y) const;
    int pointerForFinger(std::int64_t finger, bool create);
    void setPaused(bool paused);

    std::shared_ptr<SdlWindow> window_;
    std::map<std::int64_t, int> fingers_;
    bool mouseDown_ = false;
    bool quit_ = false;
    double frequency_ = 1.0;
};

} // namespace engine
