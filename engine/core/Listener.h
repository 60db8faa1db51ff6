#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature>
class Listener;

// A callback of a Relay or a Multicast together with its identity, so that the same listener can
// be found again to remove it. The identity is (target, method) for member functions, the
// function itself for free functions, and an explicit key for lambdas, which cannot be compared.
// The target is the pointer as given: add and remove must be passed the same pointer.
template <typename R, typename... Args>
class Listener<R(Args...)> final {
public:
    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    static Listener method(T* target, R (M::*fn)(Args...)) {
        if (!target || !fn) return {};
        return Listener(target, std::make_shared<MethodCall<M, R (M::*)(Args...)>>(target, fn));
    }

    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    static Listener method(const T* target, R (M::*fn)(Args...) const) {
        if (!target || !fn) return {};
        return Listener(target, std::make_shared<MethodCall<const M, R (M::*)(Args...) const>>(target, fn));
    }

    static Listener function(R (*fn)(Args...)) {
        if (!fn) return {};
        return Listener(nullptr, std::make_shared<FunctionCall>(fn));
    }

    static Listener keyed(const void* key, std::function<R(Args...)> fn) {
        if (!key || !fn) return {};
        return Listener(key, std::make_shared<KeyedCall>(key, std::move(fn)));
    }

    // A listener made from a null target, function or key is empty; relays refuse it.
    bool empty() const { return !call_; }
    const void* target() const { return target_; }

    R operator()(Args... args) const { return (*call_)(args...); }

    friend bool operator==(const Listener& a, const Listener& b) {
        if (!a.call_ || !b.call_) return a.call_ == b.call_;
        return a.call_->tag() == b.call_->tag() && a.call_->same(*b.call_);
    }

private:
    struct Call {
        virtual ~Call() = default;
        virtual R operator()(Args... args) const = 0;
        // Identifies the concrete call type without RTTI, which some mobile builds turn off.
        virtual const void* tag() const = 0;
        // Only called when the tags match.
        virtual bool same(const Call& other) const = 0;
    };

    // Keyed on the method's own class, so a derived pointer and its base pointer to the same
    // object name the same listener.
    template <typename T, typename P>
    struct MethodCall final : Call {
        MethodCall(T* t, P m) : target(t), method(m) {}
        R operator()(Args... args) const override { return (target->*method)(args...); }
        const void* tag() const override { return &kTag; }
        bool same(const Call& other) const override {
            const auto& o = static_cast<const MethodCall&>(other);
            return target == o.target && method == o.method;
        }
        static constexpr char kTag = 0;
        T* target;
        P method;
    };

    struct FunctionCall final : Call {
        explicit FunctionCall(R (*f)(Args...)) : fn(f) {}
        R operator()(Args... args) const override { return fn(args...); }
        const void* tag() const override { return &kTag; }
        bool same(const Call& other) const override { return fn == static_cast<const FunctionCall&>(other).fn; }
        static constexpr char kTag = 0;
        R (*fn)(Args...);
    };

    struct KeyedCall final : Call {
        KeyedCall(const void* k, std::function<R(Args...)> f) : key(k), fn(std::move(f)) {}
        R operator()(Args... args) const override { return fn(args...); }
        const void* tag() const override { return &kTag; }
        bool same(const Call& other) const override { return key == static_cast<const KeyedCall&>(other).key; }
        static constexpr char kTag = 0;
        const void* key;
        std::function<R(Args...)> fn;
    };

    Listener() = default;
    Listener(const void* target, std::shared_ptr<const Call> call) : target_(target), call_(std::move(call)) {}

    const void* target_ = nullptr;
    std::shared_ptr<const Call> call_;
};

} // namespace engine
