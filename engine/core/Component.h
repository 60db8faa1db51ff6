#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Object;
class Transform;

// Base of every behaviour. The engine calls the hooks in this order:
//   awake        once, when the component exists and its object is first active in the
//                hierarchy (at once if it already is, so instantiating a template awakes
//                its whole hierarchy after the builder has added everything)
//   onEnable     every time the component becomes enabled in an active object (pool spawns too)
//   start        once, before the component's first fixedUpdate or update
//   fixedUpdate  each physics step (0.02 s of scaled time)
//   update, lateUpdate   each frame
//   onDisable    every time it stops being enabled in an active object (before onDestroy too)
//   onDestroy    once, when the deferred destroy happens, if awake ran
// A component enabled during a frame gets its start and first update on the next one.
// From the moment its own or its object's (or an ancestor's) destroy is requested, the
// engine calls none of its hooks but onDisable and onDestroy, and no contact reaches it,
// even in the frame's later physics steps; onDestroyRequested runs once at that moment.
class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component();

    Object& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and awake.
    bool isActiveAndEnabled() const { return live_; }
    // A destroy of this component, its object or an ancestor is waiting for the frame's end.
    bool destroyPending() const { return destroyPending_; }

    template <typename T>
    T* getComponent() const;

    // Starts a routine on this component and runs it to its first wait. Refused with a
    // warning when the object is inactive. Routines end with their host's deactivation
    // or destruction.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

protected:
    // At once when destroyPending becomes true (colliders leave the contact tracking here).
    virtual void onDestroyRequested() {}

private:
    friend class Object;
    friend class Runtime;
    friend class RoutineScheduler;

    void goLive();
    void goDead();
    void markDestroyPending();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    int liveIndex_ = -1;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

} // namespace engine
