/*
 * Moves a component in and out of the live state, keeping the runtime's list of live components in
 * step with the enable hooks, and ties its routines to its lifetime. Stopping a routine from here
 * only marks its shared state.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() {
    for (auto& weak : routines_) {
        if (auto state = weak.lock()) state->stopped = true;
    }
}

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Recorded before the early return, so a change made on an inactive object is kept though no
    // hook runs.
    enabled_ = enabled;
    if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
    if (enabled && !live_ && awoken_) {
        goLive();
    } else if (!enabled && live_) {
        goDead();
    }
}

void Component::goLive() {
    // Set and registered before onEnable, so the hook already sees itself as active and may
    // disable itself again.
    live_ = true;
    Runtime& runtime = Runtime::current();
    runtime.registerLive(*this);
    if (!started_) runtime.pendingStart_.emplace_back(this);
    onEnable();
}

void Component::goDead() {
    live_ = false;
    Runtime::current().unregisterLive(*this);
    onDisable();
}

void Component::markDestroyPending() {
    // The flag is set before the hook, so repeated requests run it once.
    if (destroyPending_ || destroyed_) return;
    destroyPending_ = true;
    onDestroyRequested();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!object_ || !object_->activeInHierarchy() || destroyed_) {
        Log::warning("routine not started: '", object_ ? object_->name() : std::string("?"),
                     "' is inactive");
        return {};
    }
    return Runtime::current().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) { Runtime::current().routines().stop(handle.state()); }

void Component::stopAllRoutines() {
    for (auto& weak : routines_) {
        if (auto state = weak.lock()) state->stopped = true;
    }
    routines_.clear();
}

} // namespace engine
