/*
 * Keeps one mutex-guarded queue of actions for the whole process. Posting appends under the lock,
 * while draining and clearing swap the full list out first and deal with it unlocked.
 */
#include "engine/core/MainThreadDispatcher.h"

#include "engine/core/Log.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Queue& queue() {
    static Queue q;
    return q;
}

// Takes the whole queue, so actions run and are destroyed outside the lock and may post.
std::vector<std::function<void()>> takeAll() {
    auto& q = queue();
    std::vector<std::function<void()>> taken;
    std::lock_guard lock(q.mutex);
    taken.swap(q.actions);
    return taken;
}

} // namespace

void MainThreadDispatcher::post(std::function<void()> action) {
    // Calling an empty std::function throws, so it is never queued.
    if (!action) return;
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::drain() {
    auto batch = takeAll();
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::error("MainThreadDispatcher: a posted action threw: ", e.what());
        } catch (...) {
            Log::error("MainThreadDispatcher: a posted action threw");
        }
    }
    // Actions that threw are counted too.
    return batch.size();
}

std::size_t MainThreadDispatcher::pending() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

// The returned list dies at the end of this statement, after the lock is released, so destructors
// of captured values may post.
void MainThreadDispatcher::clear() { takeAll(); }

} // namespace engine
