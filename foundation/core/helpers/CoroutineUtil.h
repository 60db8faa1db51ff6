#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

namespace CoroutineUtil {

// Finishes once `time` seconds of real time have passed, whatever the time scale; checked
// each frame. A time of 0 or less finishes without waiting. Await it inside a routine:
//   co_await CoroutineUtil::WaitForRealSeconds(0.05f);
engine::Routine WaitForRealSeconds(float time);

// Runs the action (when set) after `delay` seconds of scaled time, on the host's routines:
// it is dropped if the host is deactivated or destroyed first.
engine::RoutineHandle After(engine::Component& host, float delay, std::function<void()> action);

} // namespace CoroutineUtil
