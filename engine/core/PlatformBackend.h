#pragma once

namespace engine {

class Input;

// What the runtime needs of a platform: events, a clock and pacing. The window backend
// lives in engine/sdl; HeadlessBackend runs without any display.
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual bool headless() const = 0;
    // Queues this frame's window and input events into input.
    virtual void pollEvents(Input& input) = 0;
    // Monotonic seconds.
    virtual double now() const = 0;
    // Waits out the rest of the frame for a target frame rate (<= 0: no cap).
    virtual void pace(double frameStart, int targetFrameRate) = 0;
    virtual bool quitRequested() const = 0;
};

// No window: frames advance by a fixed time and input comes only from injection.
class HeadlessBackend final : public PlatformBackend {
public:
    explicit HeadlessBackend(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
    bool headless() const override { return true; }
    void pollEvents(Input&) override {}
    double now() const override { return clock_; }
    void pace(double, int) override { clock_ += frameTime_; }
    bool quitRequested() const override { return false; }
    double frameTime() const { return frameTime_; }

private:
    double frameTime_;
    double clock_ = 0.0;
};

} // namespace engine
