/*
 * Drains SDL's event queue into Input and Runtime and sleeps between frames to hold the target
 * rate. Each event passes through one dispatcher, which turns positions into bottom-left pixels,
 * drops the events SDL synthesizes between mouse and touch, and remembers the held mouse button
 * and the fingers that are down so that moves and releases match an earlier press. Pacing asks for
 * the refresh rate anew each frame and measures from the moment it is called, so it has to run
 * right after the present.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlKeys.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far past a display refresh a vsync frame's wait ends.
constexpr double kPastRefresh = 0.0005;

} // namespace

SdlPlatform::SdlPlatform(std::shared_ptr<SdlWindow> window)
    : window_(std::move(window)), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double SdlPlatform::now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

double SdlPlatform::waitUntil(double frameStart, double presented, int targetFrameRate, double refresh) {
    if (targetFrameRate <= 0) return frameStart;
    if (refresh <= 0.0) return frameStart + 1.0 / targetFrameRate;
    // The small addition keeps a quotient just under a whole number, such as 1.9999999, from
    // dropping to 1. A target above the refresh rate gives 0 (144 fps on 60 Hz), which is treated
    // like 1: no extra wait, since the present already waited.
    const double every = std::floor(refresh / targetFrameRate + 1e-6);
    if (every <= 1.0) return presented;
    return presented + (every - 1.0) / refresh + kPastRefresh;
}

// Each failed query gives 0, which sends waitUntil to plain 1/target timing. Nothing is cached, so
// a window moved to another display is paced by that display's rate.
double SdlPlatform::vsyncRefresh() const {
    SDL_Renderer* renderer = SDL_GetRenderer(window_->get());
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return 0.0;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_->get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 0.0;
    return mode.refresh_rate;
}

void SdlPlatform::pace(double frameStart, int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    const double refresh = vsyncRefresh();
    const double presented = now();
    // On a 144 Hz display with a 60 fps target this is 1/144 s plus 0.5 ms, about 7.4 ms, rounded
    // up below to 8 ms and well before the second refresh at 13.9 ms. Without vsync a late frame
    // makes it negative, hence the check before the unsigned cast.
    const double remaining = waitUntil(frameStart, presented, targetFrameRate, refresh) - presented;
    if (refresh > 0.0) {
        // Past the refresh, never short of it: a wait that ends early lets the next present catch it.
        if (remaining > 0.0) SDL_Delay(static_cast<Uint32>(std::ceil(remaining * 1000.0)));
        return;
    }
    // SDL_Delay sleeps at least as long as asked, so whole milliseconds below the rest.
    if (remaining > 0.001) SDL_Delay(static_cast<Uint32>(std::floor(remaining * 1000.0)));
}

void SdlPlatform::pollEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input);
}

Vec2 SdlPlatform::fromWindowPoint(float x, float y) const {
    Vec2 scale = window_->pixelsPerPoint();
    Vec2 pixels = window_->pixelSize();
    // The extra 1 puts the top row, y 0, on the highest row index: 1199 in a drawable 1200 pixels
    // high.
    return {x * scale.x, pixels.y - 1.f - y * scale.y};
}

Vec2 SdlPlatform::fromNormalized(float x, float y) const {
    Vec2 pixels = window_->pixelSize();
    return {x * pixels.x, (1.f - y) * pixels.y};
}

// Fingers take the lowest free pointer id from 1, kept while the finger is down.
int SdlPlatform::pointerForFinger(std::int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // Callers take -1 as a finger whose press was not recorded and skip the event.
    if (!create) return -1;
    int id = 1;
    // Ids are not in map order, so each clash restarts the scan: with ids 2 and 1 stored in that
    // order, 1 clashes, then 2, and 3 is free.
    for (bool taken = true; taken; ) {
        taken = false;
        for (const auto& [f, p] : fingers_) {
            if (p == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    fingers_.emplace(finger, id);
    return id;
}

void SdlPlatform::setPaused(bool paused) {
    // Window events can arrive while no Runtime exists; they are then dropped.
    if (Runtime::exists()) Runtime::current().setApplicationPaused(paused);
}

void SdlPlatform::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    // A resize by the user raises both events, one made by the program only SIZE_CHANGED.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        window_->updateScreenSize();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setPaused(false);
        break;
    default:
        break;
    }
}

void SdlPlatform::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false);
        break;
    // Mouse events SDL makes up from touches would double every finger.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        input.pointerDown(0, fromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // Hovering is not touching: moves count only while the button is held.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        input.pointerMove(0, fromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        input.pointerUp(0, fromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        float amount = event.wheel.preciseY;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
        input.wheel(amount, fromWindowPoint(static_cast<float>(x), static_cast<float>(y)));
        break;
    }
    // Touches SDL makes up from the mouse would double pointer 0.
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        input.pointerDown(pointerForFinger(event.tfinger.fingerId, true), fromNormalized(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        if (int id = pointerForFinger(event.tfinger.fingerId, false); id > 0) {
            input.pointerMove(id, fromNormalized(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        if (int id = pointerForFinger(event.tfinger.fingerId, false); id > 0) {
            input.pointerUp(id, fromNormalized(event.tfinger.x, event.tfinger.y));
            // Erased only after the id was used; the next new finger may take it over.
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    case SDL_KEYDOWN:
        // The system's repeats are dropped, so a held key gives one keyDown.
        if (event.key.repeat) break;
        if (auto key = keyFromScancode(event.key.keysym.scancode)) input.keyDown(*key);
        break;
    case SDL_KEYUP:
        if (auto key = keyFromScancode(event.key.keysym.scancode)) input.keyUp(*key);
        break;
    default:
        break;
    }
}

} // namespace engine
