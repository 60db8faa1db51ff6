/*
 * Gives a camera effect this frame's elapsed seconds on its chosen clock.
 */
#include "engine/camera/CameraTime.h"

#include "engine/core/Time.h"

namespace engine {

float cameraDeltaTime(CameraTime time) {
    return time == CameraTime::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
}

} // namespace engine
