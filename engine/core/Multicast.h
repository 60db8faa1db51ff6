#pragma once

#include "engine/core/Listener.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

template <typename Signature>
class Multicast;

// A plain multicast callback, as the game's callbacks have always behaved: listeners are
// called in the order they were added, adding one twice calls it twice, removing takes out the
// last occurrence, and a call returns the last listener's result. A call runs over the list as
// it was when the call began, so listeners may add or remove freely meanwhile.
// Copies share the list until one of them changes it.
template <typename R, typename... Args>
class Multicast<R(Args...)> final {
public:
    using Entry = Listener<R(Args...)>;

    // Null targets, functions or keys are ignored.
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    void add(T* target, R (M::*method)(Args...)) { append(Entry::method(target, method)); }
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    void add(const T* target, R (M::*method)(Args...) const) { append(Entry::method(target, method)); }
    void add(R (*fn)(Args...)) { append(Entry::function(fn)); }
    void add(const void* key, std::function<R(Args...)> fn) { append(Entry::keyed(key, std::move(fn))); }

    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool remove(T* target, R (M::*method)(Args...)) { return eraseLast(Entry::method(target, method)); }
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    bool remove(const T* target, R (M::*method)(Args...) const) { return eraseLast(Entry::method(target, method)); }
    bool remove(R (*fn)(Args...)) { return eraseLast(Entry::function(fn)); }
    bool remove(const void* key) {
        return eraseLast(Entry::keyed(key, [](Args...) -> R {
            if constexpr (!std::is_void_v<R>) return R{};
        }));
    }

    bool empty() const { return !list_ || list_->empty(); }
    std::size_t count() const { return list_ ? list_->size() : 0; }
    void clear() { list_.reset(); }

    // With no listeners returns R{}.
    R operator()(Args... args) const {
        const auto snapshot = list_;
        if constexpr (std::is_void_v<R>) {
            if (!snapshot) return;
            for (const auto& listener : *snapshot) listener(args...);
        } else {
            R result{};
            if (!snapshot) return result;
            for (const auto& listener : *snapshot) result = listener(args...);
            return result;
        }
    }

private:
    using List = std::vector<Entry>;

    void append(Entry listener) {
        if (listener.empty()) return;
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back(std::move(listener));
        list_ = std::move(next);
    }

    bool eraseLast(const Entry& listener) {
        if (listener.empty() || !list_) return false;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == listener) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }

    // Never changed in place: a running call keeps its own reference to the list it started with.
    std::shared_ptr<const List> list_;
};

} // namespace engine
