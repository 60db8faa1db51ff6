/*
 * Keeps the started routines and resumes each one when its recorded wait is over. A new routine,
 * nested or not, is adopted and run at once up to its first suspension; later resume() calls run
 * those whose wait fits the given phase. Stopping or finishing only sets a flag, and sweep()
 * destroys the frames afterwards, so the list does not shrink under a resume pass through them.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TimeState.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() { clear(); }

std::shared_ptr<RoutineState> RoutineScheduler::adopt(Component& host, Routine::Handle handle) {
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = &host;
    state->hostToken = host.lifeToken();
    // The promise holds a plain pointer, which stays valid because routines_ shares ownership of
    // the state.
    handle.promise().state = state.get();
    routines_.push_back(state);
    std::erase_if(host.routines_, [](const auto& w) { return w.expired(); });
    host.routines_.push_back(state);
    return state;
}

RoutineHandle RoutineScheduler::start(Component& host, Routine routine) {
    auto state = adopt(host, routine.release());
    run(*state);
    return RoutineHandle(state);
}

bool RoutineScheduler::startNested(RoutineState& parent, Routine::Handle child) {
    // The child's frame was already released by its Routine, so it must be destroyed here when the
    // host is gone.
    if (parent.hostToken.expired()) {
        child.destroy();
        return false;
    }
    auto state = adopt(*parent.host, child);
    // The caller's state may move when routines_ grows; find it again by its frame.
    std::shared_ptr<RoutineState> parentState;
    for (auto& s : routines_) {
        if (s.get() == &parent) parentState = s;
    }
    state->parent = parentState;
    parent.wait = WaitKind::Routine;
    parent.waitingOn = state;
    run(*state);
    // The child ended without suspending. The parent is still marked running, so run() did not
    // resume it; returning false lets it continue in place.
    if (state->done) {
        parent.wait = WaitKind::None;
        return false;
    }
    return true;
}

void RoutineScheduler::run(RoutineState& state) {
    state.running = true;
    // Must be cleared before resuming, since the next co_await writes its new wait during
    // resume().
    state.wait = WaitKind::None;
    state.handle.resume();
    state.running = false;
    if (!state.handle.done()) return;
    state.done = true;
    // A nested routine hands control straight back to the routine that awaited it.
    auto parent = state.parent.lock();
    // Endings chain within one call: if A awaits B and B awaits C, the end of C runs B, and the
    // end of B runs A.
    if (parent && !parent->running && !parent->done && !parent->stopped && parent->wait == WaitKind::Routine &&
        !parent->hostToken.expired() && parent->host->object().activeInHierarchy()) {
        run(*parent);
    }
}

bool RoutineScheduler::ready(const RoutineState& s, Phase phase) const {
    const TimeState& t = TimeState::current();
    switch (phase) {
    // A wait begun at step count 7 stores 8, so it holds until that step has been counted.
    case Phase::FixedStep: return s.wait == WaitKind::FixedUpdate && t.fixedStepCount >= s.fixedStep;
    case Phase::EndOfFrame: return s.wait == WaitKind::EndOfFrame && t.frameCount >= s.readyFrame;
    case Phase::Frame: break;
    }
    switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return t.frameCount >= s.readyFrame;
    case WaitKind::Seconds: return t.frameCount >= s.readyFrame && t.time >= s.until;
    case WaitKind::RealSeconds: return t.frameCount >= s.readyFrame && t.realtime >= s.until;
    case WaitKind::Until: return t.frameCount >= s.readyFrame && (!s.predicate || s.predicate());
    case WaitKind::Routine: {
        auto other = s.waitingOn.lock();
        // An expired state means the awaited routine was already swept, which counts as ended.
        return !other || other->done || other->stopped;
    }
    default: return false;
    }
}

void RoutineScheduler::resume(Phase phase) {
    // Routines started during the pass lie beyond n and have already run to their first wait. The
    // second bound covers a list emptied by clear() midway.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        // This shared copy keeps the state alive if a resumed routine makes the vector reallocate
        // or clears it.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done || s->stopped || s->running) continue;
        if (s->hostToken.expired() || !s->host->object().activeInHierarchy()) {
            // An inactive host ends its routines for good; activating it again does not resume
            // them.
            s->stopped = true;
            continue;
        }
        if (ready(*s, phase)) run(*s);
    }
}

void RoutineScheduler::stop(const std::weak_ptr<RoutineState>& weak) {
    if (auto s = weak.lock()) s->stopped = true;
}

void RoutineScheduler::stopAll(Component& host) { host.stopAllRoutines(); }

void RoutineScheduler::sweep() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
        // A frame can't be destroyed while it is executing, so a running routine waits for a later
        // sweep.
        if ((!s->done && !s->stopped) || s->running) return false;
        s->handle.destroy();
        return true;
    });
}

void RoutineScheduler::clear() {
    for (auto& s : routines_) {
        s->stopped = true;
        if (!s->running) s->handle.destroy();
    }
    routines_.clear();
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done && !s->stopped; }));
}

} // namespace engine
