/*
 * Runs one timed size change: start arms it, each advance adds a frame's time and returns the
 * eased size, and cancelling or reaching the duration disarms it.
 */
#include "engine/camera/CameraZoom.h"

#include "engine/core/Math.h"

#include <utility>

namespace engine {

void CameraZoom::start(float from, float to, float duration, std::function<void()> onComplete, CameraTime time) {
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0.f;
    time_ = time;
    onComplete_ = std::move(onComplete);
    active_ = true;
}

void CameraZoom::cancel() {
    active_ = false;
    onComplete_ = nullptr;
}

float CameraZoom::advance(std::function<void()>& finished) {
    elapsed_ += cameraDeltaTime(time_);
    if (elapsed_ >= duration_) {
        active_ = false;
        finished = std::move(onComplete_);
        onComplete_ = nullptr;
        return to_;
    }
    // A duration of zero ended above, so this never divides by it. Halfway, t = 0.5 eases to 0.75.
    float t = elapsed_ / duration_;
    float eased = 1.f - (1.f - t) * (1.f - t);
    return math::lerpUnclamped(from_, to_, eased);
}

} // namespace engine
