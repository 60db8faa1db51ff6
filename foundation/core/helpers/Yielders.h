#pragma once

#include "engine/core/Routine.h"

#include <cstddef>

// Timed waits of scaled game time, cached per duration (the exact float value is the key), so
// that the many timed sequences waiting the same durations share one entry each:
//   co_await Yielders::Get(0.5f);
// A wait holds while the time scale is 0. The cache lives as long as the game's world (its runtime).
class Yielders final {
public:
    static engine::WaitAwaiter Get(float seconds);

    // Distinct durations asked for so far.
    static std::size_t CachedCount();
};
