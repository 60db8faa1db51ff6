#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

// A resumable routine: a C++20 coroutine started on a component. Inside, wait with
//   co_await Wait::nextFrame();        resumes on the next frame, after the updates
//   co_await Wait::seconds(s);         scaled time: holds while the time scale is 0
//   co_await Wait::realSeconds(s);     real time
//   co_await Wait::endOfFrame();       after drawing, before destroys
//   co_await Wait::fixedUpdate();      after the next physics step's fixed updates
//   co_await Wait::until(predicate);   checked each frame after the updates
//   co_await handle;                   until another routine ends
//   co_await otherRoutine();           runs a nested routine on the same host to its end
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested routine of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

    bool await_ready() const noexcept { return !running(); }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Until, Routine };

struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

namespace Wait {
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline WaitAwaiter seconds(double s) { return {WaitKind::Seconds, s, {}}; }
inline WaitAwaiter realSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
inline WaitAwaiter fixedUpdate() { return {WaitKind::FixedUpdate, 0.0, {}}; }
inline WaitAwaiter until(std::function<bool()> p) { return {WaitKind::Until, 0.0, std::move(p)}; }
inline WaitAwaiter whileTrue(std::function<bool()> p) {
    return {WaitKind::Until, 0.0, [p = std::move(p)] { return !p(); }};
}
} // namespace Wait

struct RoutineState {
    Routine::Handle handle;
    Component* host = nullptr;
    std::weak_ptr<char> hostToken;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    long long readyFrame = 0;
    long long fixedStep = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> waitingOn;
    // The routine waiting on this one as its nested child; resumed as soon as this ends.
    std::weak_ptr<RoutineState> parent;
    bool running = false;
    bool done = false;
    bool stopped = false;
};

} // namespace engine
