#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Hands work from other threads to the main thread: a worker posts its completion and the
// runtime drains the queue at the start of the next frame.
class MainThreadDispatcher {
public:
    // Safe from any thread.
    static void post(std::function<void()> action);

    // Main thread. Runs, in posting order, what was posted before the drain began; actions
    // posted meanwhile wait for the next drain. An action that throws is logged and the rest
    // still run. Returns how many ran.
    static std::size_t drain();

    static std::size_t pending();
    // Drops everything pending without running it.
    static void clear();
};

} // namespace engine
