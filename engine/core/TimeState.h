#pragma once

#include <cstdint>

namespace engine {

// The runtime's side of Time: the numbers it advances each frame.
struct TimeState {
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double accumulator = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    float timeScale = 1.f;
    bool inFixedStep = false;

    static TimeState& current();
};

} // namespace engine
