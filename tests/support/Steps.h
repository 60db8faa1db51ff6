#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace testing_support {

// What the battle's test worlds do with their runtime: frames of the fixed frame time, seconds
// of play rounded to whole frames, and steps until a condition holds.
inline void StepFrames(engine::Runtime& runtime, int n) {
    for (int i = 0; i < n; ++i) runtime.stepFrame(engine::Time::kFixedDeltaTime);
}

inline void StepSeconds(engine::Runtime& runtime, float s) {
    StepFrames(runtime, static_cast<int>(s / engine::Time::kFixedDeltaTime + 0.5f));
}

// Steps until done() holds or `limit` seconds passed; whether it held.
template <typename F>
bool StepUntil(engine::Runtime& runtime, F&& done, float limit) {
    for (float t = 0.f; t < limit; t += engine::Time::kFixedDeltaTime) {
        if (done()) return true;
        StepFrames(runtime, 1);
    }
    return done();
}

} // namespace testing_support
