/*
 * Answers clock queries from the one TimeState that TimeState::current builds on first use. During
 * a fixed step deltaTime and timeAsDouble switch to the fixed clock, while the unscaled and real
 * times read the same stored fields in either phase.
 */
#include "engine/core/Time.h"

#include "engine/core/TimeState.h"

#include <algorithm>

namespace engine {

TimeState& TimeState::current() {
    static TimeState state;
    return state;
}

float Time::deltaTime() {
    const auto& s = TimeState::current();
    return s.inFixedStep ? kFixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return TimeState::current().unscaledDeltaTime; }
double Time::timeAsDouble() {
    const auto& s = TimeState::current();
    return s.inFixedStep ? s.fixedTime : s.time;
}
double Time::unscaledTimeAsDouble() { return TimeState::current().unscaledTime; }
double Time::realtimeSinceStartup() { return TimeState::current().realtime; }
std::int64_t Time::frameCount() { return TimeState::current().frameCount; }
std::int64_t Time::fixedStepCount() { return TimeState::current().fixedStepCount; }
float Time::timeScale() { return TimeState::current().timeScale; }
// Negative scales become 0. The argument order matters: with 0 first, std::max also turns NaN into
// 0.
void Time::setTimeScale(float scale) { TimeState::current().timeScale = std::max(0.f, scale); }
bool Time::inFixedStep() { return TimeState::current().inFixedStep; }

} // namespace engine
