#pragma once

#include <cstdint>

namespace engine {

// Frame clock. Inside fixedUpdate, deltaTime is the fixed step and time the fixed time.
class Time final {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Longest frame that scaled time accepts; a longer stall is clipped.
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble();
    static float unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
    static double unscaledTimeAsDouble();
    // Wall time since the runtime started (headless: the sum of frame times).
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static std::int64_t fixedStepCount();
    static float timeScale();
    // 0 pauses scaled time: no physics steps, scaled waits and tweens hold.
    static void setTimeScale(float scale);
    static bool inFixedStep();
};

} // namespace engine
