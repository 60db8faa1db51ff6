#pragma once

#include "engine/core/Listener.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

// A typed event that many listeners can hook. A listener is added once only and the newest
// is called first, so a screen opened later sees an event before the screens beneath it.
// Listeners may add or remove listeners (themselves included) while the relay dispatches:
// a listener removed before its turn is skipped, and one added during a dispatch waits for the
// next. Main thread only.
template <typename... Args>
class Relay final {
public:
    using Entry = Listener<void(Args...)>;

    Relay() = default;
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    Relay(Relay&&) noexcept = default;
    Relay& operator=(Relay&&) noexcept = default;

    // Each add returns false, changing nothing, for a listener already present or a null one.
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool add(T* target, void (M::*method)(Args...)) { return insert(Entry::method(target, method)); }
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool add(const T* target, void (M::*method)(Args...) const) { return insert(Entry::method(target, method)); }
    bool add(void (*fn)(Args...)) { return insert(Entry::function(fn)); }
    // The key is the lambda's identity: one listener per key and relay.
    bool add(const void* key, std::function<void(Args...)> fn) { return insert(Entry::keyed(key, std::move(fn))); }

    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool remove(T* target, void (M::*method)(Args...)) { return erase(Entry::method(target, method)); }
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool remove(const T* target, void (M::*method)(Args...) const) { return erase(Entry::method(target, method)); }
    bool remove(void (*fn)(Args...)) { return erase(Entry::function(fn)); }
    bool remove(const void* key) { return erase(keyOnly(key)); }

    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool contains(T* target, void (M::*method)(Args...)) const { return find(Entry::method(target, method)) != npos; }
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool contains(const T* target, void (M::*method)(Args...) const) const {
        return find(Entry::method(target, method)) != npos;
    }
    bool contains(void (*fn)(Args...)) const { return find(Entry::function(fn)) != npos; }
    bool contains(const void* key) const { return find(keyOnly(key)) != npos; }

    // Everything registered with this target or key: a component unhooking itself on destroy.
    void removeAllOf(const void* target) {
        if (!target) return;
        for (auto& slot : slots_) {
            if (slot.listener.target() == target) slot.removed = true;
        }
        compactUnlessDispatching();
    }

    void removeAll() {
        for (auto& slot : slots_) slot.removed = true;
        compactUnlessDispatching();
    }

    std::size_t count() const {
        return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.removed; }));
    }

    void dispatch(Args... args) {
        DispatchScope scope(*this);
        // Counting down from the size at the start: listeners added meanwhile are appended
        // beyond it and wait for the next dispatch.
        for (std::size_t i = slots_.size(); i-- > 0;) {
            if (slots_[i].removed) continue;
            // A copy, because a listener adding others may reallocate the slots under it.
            Entry listener = slots_[i].listener;
            listener(args...);
        }
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Removed slots stay in place until the outermost dispatch ends so that indices hold.
    struct Slot {
        Entry listener;
        bool removed = false;
    };

    class DispatchScope final {
    public:
        explicit DispatchScope(Relay& relay) : relay_(relay) { ++relay_.dispatching_; }
        ~DispatchScope() {
            --relay_.dispatching_;
            relay_.compactUnlessDispatching();
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Relay& relay_;
    };

    // Keyed listeners are equal by key alone, so any function will do for a lookup.
    static Entry keyOnly(const void* key) {
        return Entry::keyed(key, [](Args...) {});
    }

    std::size_t find(const Entry& listener) const {
        if (listener.empty()) return npos;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].removed && slots_[i].listener == listener) return i;
        }
        return npos;
    }

    bool insert(Entry listener) {
        if (listener.empty() || find(listener) != npos) return false;
        slots_.push_back({std::move(listener)});
        return true;
    }

    bool erase(const Entry& listener) {
        std::size_t i = find(listener);
        if (i == npos) return false;
        slots_[i].removed = true;
        compactUnlessDispatching();
        return true;
    }

    void compactUnlessDispatching() {
        if (dispatching_ > 0) return;
        std::erase_if(slots_, [](const Slot& s) { return s.removed; });
    }

    std::vector<Slot> slots_;
    int dispatching_ = 0;
};

} // namespace engine
