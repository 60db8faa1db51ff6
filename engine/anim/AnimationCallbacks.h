#pragma once

#include "engine/core/Listener.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Listeners of one animation callback (start, complete, event...). They are called in the
// order they were added; adding one twice calls it twice and removing takes out the last
// occurrence, as the game's handlers expect. A call runs over the list as it was when the call
// began, except that a listener removed meanwhile is skipped if its turn has not come yet:
// a handler that unhooks another must be able to rely on it staying silent.
template <typename... Args>
class AnimationCallbacks final {
public:
    using Entry = Listener<void(Args...)>;

    AnimationCallbacks() = default;
    AnimationCallbacks(const AnimationCallbacks&) = delete;
    AnimationCallbacks& operator=(const AnimationCallbacks&) = delete;

    // Null targets, functions or keys are ignored.
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    void add(T* target, void (M::*method)(Args...)) { append(Entry::method(target, method)); }
    void add(void (*fn)(Args...)) { append(Entry::function(fn)); }
    // The key is the lambda's identity, for removing it later.
    void add(const void* key, std::function<void(Args...)> fn) { append(Entry::keyed(key, std::move(fn))); }

    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool remove(T* target, void (M::*method)(Args...)) { return eraseLast(Entry::method(target, method)); }
    bool remove(void (*fn)(Args...)) { return eraseLast(Entry::function(fn)); }
    bool remove(const void* key) { return eraseLast(Entry::keyed(key, [](Args...) {})); }

    bool empty() const { return slots_.empty(); }
    std::size_t count() const { return slots_.size(); }
    void clear() {
        for (auto& slot : slots_) slot->live = false;
        slots_.clear();
    }

    void operator()(Args... args) const {
        if (slots_.empty()) return;
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->live) slot->listener(args...);
        }
    }

private:
    struct Slot {
        explicit Slot(Entry l) : listener(std::move(l)) {}
        Entry listener;
        bool live = true;
    };

    void append(Entry listener) {
        if (listener.empty()) return;
        slots_.push_back(std::make_shared<Slot>(std::move(listener)));
    }

    bool eraseLast(const Entry& listener) {
        if (listener.empty()) return false;
        for (std::size_t i = slots_.size(); i-- > 0;) {
            if (slots_[i]->listener == listener) {
                slots_[i]->live = false;
                slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace engine
