#include "engine/core/MainThreadDispatcher.h"
#include <mutex>
#include <vector>
namespace engine {
namespace { std::mutex m; std::vector<std::function<void()>> q; }
void MainThreadDispatcher::post(std::function<void()> f) { std::lock_guard l(m); q.push_back(std::move(f)); }
void MainThreadDispatcher::drain() { std::vector<std::function<void()>> x; { std::lock_guard l(m); x.swap(q);} for (auto& f : x) f(); }
void MainThreadDispatcher::clear() { std::lock_guard l(m); q.clear(); }
}
