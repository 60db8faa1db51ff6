#pragma once

#include "engine/camera/CameraTime.h"

#include <functional>

namespace engine {

// An ease-out change of an orthographic size (fast at first, settling on the target),
// with a callback when it ends. Kept inside the camera module so that the battle's zoom
// does not depend on the tween module.
class CameraZoom final {
public:
    void start(float from, float to, float duration, std::function<void()> onComplete, CameraTime time);
    // Drops the running zoom; its callback is not called.
    void cancel();
    bool active() const { return active_; }
    float target() const { return to_; }

    // The size for this frame. On the frame the zoom ends it returns the target exactly,
    // the zoom is over, and `finished` receives the callback for the caller to run once
    // its own state is settled (the callback may start another zoom).
    float advance(std::function<void()>& finished);

private:
    float from_ = 0.f;
    float to_ = 0.f;
    float duration_ = 0.f;
    float elapsed_ = 0.f;
    CameraTime time_ = CameraTime::Scaled;
    std::function<void()> onComplete_;
    bool active_ = false;
};

} // namespace engine
