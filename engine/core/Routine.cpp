/*
 * Implements the awaiting side of routines: each await_suspend records in the awaiting routine's
 * RoutineState what it waits for, and the scheduler reads that record to decide when to resume it.
 * A Routine owns its coroutine frame until release() hands it over.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeState.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled so that its type can be examined. Once this
        // function returns, the coroutine goes to its final suspend point, so an awaiting parent
        // carries on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string host = state && !state->hostToken.expired() ? state->host->object().name() : std::string("?");
    Log::error("routine on '", host, "' stopped by an exception: ", what);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().state;
    // Returning false resumes the awaiting routine at once.
    if (!state) return false;
    return Runtime::current().routines().startNested(*state, release());
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

bool RoutineHandle::await_suspend(Routine::Handle awaiting) {
    RoutineState* state = awaiting.promise().state;
    if (!state) return false;
    state->wait = WaitKind::Routine;
    state->waitingOn = state_;
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    const TimeState& t = TimeState::current();
    state->wait = kind;
    // Even seconds(0) awaited in frame 10 holds until frame 11; endOfFrame lowers this to the
    // current frame below.
    state->readyFrame = t.frameCount + 1;
    state->predicate = nullptr;
    switch (kind) {
    case WaitKind::Seconds: state->until = (t.inFixedStep ? t.fixedTime : t.time) + amount; break;
    case WaitKind::RealSeconds: state->until = t.realtime + amount; break;
    case WaitKind::FixedUpdate: state->fixedStep = t.fixedStepCount + 1; break;
    case WaitKind::Until: state->predicate = std::move(predicate); break;
    case WaitKind::EndOfFrame: state->readyFrame = t.frameCount; break;
    default: break;
    }
}

} // namespace engine
