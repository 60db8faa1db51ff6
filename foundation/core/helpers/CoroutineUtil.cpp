/*
 * Offers two waits: one polls the real-time clock each frame, the other runs an action on a host
 * after a scaled delay.
 */
#include "foundation/core/helpers/CoroutineUtil.h"

#include "engine/core/Time.h"
#include "foundation/core/helpers/Yielders.h"

namespace {

// The action is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle by then.
engine::Routine afterDelay(float delay, std::function<void()> action) {
    co_await Yielders::Get(delay);
    if (action) action();
}

} // namespace

namespace CoroutineUtil {

engine::Routine WaitForRealSeconds(float time) {
    const double end = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < end) co_await engine::Wait::nextFrame();
}

engine::RoutineHandle After(engine::Component& host, float delay, std::function<void()> action) {
    return host.startRoutine(afterDelay(delay, std::move(action)));
}

} // namespace CoroutineUtil
