#pragma once

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tween_test {

// A component target with a value for generic tweens; touches counts every write.
class Gauge final : public engine::Component {
public:
    float level = 0.f;
    int touches = 0;
    void set(float v) {
        level = v;
        ++touches;
    }
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    // Whole frames of `frame` seconds covering `seconds`.
    void run(double seconds, double frame = kFrame) {
        const long frames = std::lround(seconds / frame);
        for (long i = 0; i < frames; ++i) runtime.stepFrame(frame);
    }

    // Declared before the runtime so that it outlives it.
    std::vector<std::string> journal;
    engine::Runtime runtime;
};

} // namespace tween_test
