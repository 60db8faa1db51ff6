/*
 * Advances the game one frame at a time: step() picks the frame time and stepFrame() takes input,
 * fixed steps, updates, rendering and cleanup through a set order. Components are reached through
 * live_ and systems through systemOrder_, both walked by index because callbacks may add to them.
 * Removal is deferred: a component that goes dead leaves a null slot, and a destroy request waits
 * in a queue. processDestroys() and then compactLive() settle both near the end of the frame, once
 * the passes are over.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TimeState.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;
// The first runtime gets 1, so 0 stays free to mark one being torn down, whose findSystem() must
// not use its per-type cache.
std::uint64_t lastSerial = 0;

} // namespace

// The quit request, clock, posted actions and random sequence are reached through statics, so a
// new runtime resets them. A quit left over from an earlier runtime would otherwise end run()
// before its first frame.
Runtime::Runtime(RuntimeOptions options) : serial_(++lastSerial), options_(options) {
    if (currentRuntime) Log::error("a second runtime was created; the first one stops being current");
    currentRuntime = this;
    Application::clearQuit();
    TimeState::current() = TimeState{};
    MainThreadDispatcher::clear();
    Random::seed(options_.randomSeed);
    backend_ = std::make_unique<HeadlessBackend>(options_.headlessFrameTime);
}

// The order matters: scenes go while routines, systems and current() still work for destroy
// callbacks, and processDestroys() handles what those callbacks queue. The raw pointers in
// systemOrder_ are dropped before systems_ frees their targets. A newer runtime that has become
// current is left in place.
Runtime::~Runtime() {
    serial_ = 0;
    scenes_.unloadAll();
    processDestroys();
    routines_.clear();
    systemOrder_.clear();
    systems_.clear();
    if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        Log::error("no engine runtime exists; create one before making objects");
        std::abort();
    }
    return *currentRuntime;
}

bool Runtime::exists() { return currentRuntime != nullptr; }

// Restarts frame timing on the new backend's clock; the next measured frame would otherwise
// subtract a time read from the old one.
void Runtime::setBackend(std::unique_ptr<PlatformBackend> backend) {
    backend_ = std::move(backend);
    lastFrameStart_ = backend_->now();
}

// Expects a type not yet in the map, which system() checks first. upper_bound places equal orders
// in the sequence they were added: with 0, 10, 10 present, another 10 goes last and a 5 goes
// second.
void Runtime::addSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    auto at = std::upper_bound(systemOrder_.begin(), systemOrder_.end(), raw,
                               [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
    systemOrder_.insert(at, raw);
}

void Runtime::registerLive(Component& component) {
    component.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&component);
}

// Empties the slot rather than erasing it, so other components' liveIndex_ and a pass in progress
// stay valid. A repeated call finds index -1 and does not count the slot twice.
void Runtime::unregisterLive(Component& component) {
    if (component.liveIndex_ >= 0 && component.liveIndex_ < static_cast<int>(live_.size()) &&
        live_[component.liveIndex_] == &component) {
        live_[component.liveIndex_] = nullptr;
        ++deadSlots_;
    }
    component.liveIndex_ = -1;
}

void Runtime::requestDestroy(Object& object) { destroyQueue_.emplace_back(&object); }
void Runtime::requestDestroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

template <typename F>
void Runtime::forEachLive(F&& call) {
    // Components that go live during the pass wait for the next one.
    std::size_t n = live_.size();
    // Each slot is read again at its turn, so a component unregistered earlier in the pass is
    // skipped as null.
    for (std::size_t i = 0; i < n; ++i) {
        if (Component* c = live_[i]) call(*c);
    }
}

template <typename F>
void Runtime::forEachSystem(F&& call) {
    std::size_t n = systemOrder_.size();
    for (std::size_t i = 0; i < n; ++i) {
        EngineSystem& system = *systemOrder_[i];
        FrameProfiler::Scope scope(profiler_, system.profilePhase());
        call(system);
    }
}

void Runtime::runStarts() {
    // The size is read again each round, so a component queued by another's start() is started in
    // this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || !c->live_ || c->destroyPending_) continue;
        // Set before the call so that start() cannot run twice if it leads back here.
        c->started_ = true;
        c->start();
    }
    // Components that were disabled before their start keep waiting for it.
    std::erase_if(pendingStart_, [](const Ref<Component>& r) {
        Component* c = r.get();
        return !c || c->started_;
    });
}

// Turns scaled frame time into whole steps and carries the rest over. From an empty accumulator, a
// 0.05 s frame runs two 0.02 s steps and leaves 0.01 s for the next frame.
void Runtime::runFixedSteps() {
    TimeState& t = TimeState::current();
    t.accumulator += static_cast<double>(t.deltaTime);
    int steps = 0;
    const double dt = Time::kFixedDeltaTime;
    // A little slack so that 0.02 s of frames in float arithmetic still counts as a step.
    while (t.accumulator + 1e-9 >= dt && steps < options_.maxFixedStepsPerFrame) {
        t.accumulator -= dt;
        t.fixedTime += dt;
        ++t.fixedStepCount;
        ++steps;
        // Repeated for each step, so components created by the previous step are started before
        // the started_ test below; they would miss this fixedUpdate otherwise.
        runStarts();
        t.inFixedStep = true;
        forEachLive([](Component& c) {
            if (c.started_ && !c.destroyPending_) c.fixedUpdate();
        });
        forEachSystem([](EngineSystem& s) { s.fixedStep(); });
        routines_.resume(RoutineScheduler::Phase::FixedStep);
        t.inFixedStep = false;
    }
    // At the limit at most one step of backlog survives: with a limit of 10, 0.25 s runs ten
    // steps, and the remaining 0.05 s is cut to 0.02 s.
    if (steps == options_.maxFixedStepsPerFrame) t.accumulator = std::min(t.accumulator, dt);
}

void Runtime::processDestroys() {
    // Destroy callbacks may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The batch is moved out because callbacks may queue more destroys, which would invalidate
        // a loop over the member itself. New requests wait for the next round of the outer loop.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c || c->destroyed_) continue;
            Object& owner = c->object();
            if (c->live_) c->goDead();
            // Marked before the callbacks, so a second queue entry for the same component is
            // skipped.
            c->destroyed_ = true;
            c->stopAllRoutines();
            if (c->awoken_) c->onDestroy();
            auto& list = owner.components_;
            // Looked up only after onDestroy(), which may have changed the owner's list. Ownership
            // is then taken out of the list, and the component is freed when owned leaves scope,
            // after endLife().
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> owned = std::move(*it);
                list.erase(it);
                owned->endLife();
            }
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            if (Object* o = ref.get()) o->destroyNow();
        }
    }
}

// Slides the remaining components down in their existing order and renumbers them: A, null, B
// becomes A, B, with B's index going from 2 to 1. It moves entries, so it must not run during a
// live pass.
void Runtime::compactLive() {
    if (deadSlots_ == 0) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < live_.size(); ++r) {
        if (Component* c = live_[r]) {
            c->liveIndex_ = static_cast<int>(w);
            live_[w++] = c;
        }
    }
    live_.resize(w);
    deadSlots_ = 0;
}

void Runtime::stepFrame(double unscaledSeconds) {
    profiler_.beginFrame();
    TimeState& t = TimeState::current();
    double dt = std::max(0.0, unscaledSeconds);
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(dt);
    t.unscaledTime += dt;
    t.realtime = backend_->headless() ? t.unscaledTime : t.realtime + dt;
    // The cap applies before timeScale, so a scale of 2 can give up to twice the maximum.
    // unscaledDeltaTime keeps the full length of a stall.
    t.deltaTime = static_cast<float>(std::min(dt, static_cast<double>(Time::kMaximumDeltaTime))) * t.timeScale;
    t.time += t.deltaTime;

    MainThreadDispatcher::drain();
    backend_->pollEvents(input_);
    input_.beginFrame();

    {
        FrameProfiler::Scope physics(profiler_, FramePhase::Physics);
        runFixedSteps();
    }
    forEachSystem([](EngineSystem& s) { s.preUpdate(); });

    {
        FrameProfiler::Scope update(profiler_, FramePhase::Update);
        runStarts();
        forEachLive([](Component& c) {
            if (c.started_ && !c.destroyPending_) c.update();
        });
        routines_.resume(RoutineScheduler::Phase::Frame);
        forEachSystem([](EngineSystem& s) { s.update(); });
    }
    {
        FrameProfiler::Scope late(profiler_, FramePhase::LateUpdate);
        forEachLive([](Component& c) {
            if (c.started_ && !c.destroyPending_) c.lateUpdate();
        });
        forEachSystem([](EngineSystem& s) { s.lateUpdate(); });
    }
    forEachSystem([](EngineSystem& s) { s.render(); });

    routines_.resume(RoutineScheduler::Phase::EndOfFrame);
    forEachSystem([](EngineSystem& s) { s.endOfFrame(); });

    // The first pass finishes this frame's requests before a due load replaces the scene; the
    // second takes those made while the load ran. Compaction follows both, since each can leave
    // empty slots.
    processDestroys();
    scenes_.endOfFrame();
    processDestroys();
    compactLive();
    routines_.sweep();
    profiler_.endFrame();
}

void Runtime::step() {
    double start = backend_->now();
    double dt = backend_->headless() ? options_.headlessFrameTime : start - lastFrameStart_;
    lastFrameStart_ = start;
    stepFrame(dt);
    backend_->pace(start, Application::targetFrameRate());
}

bool Runtime::quitting() const { return Application::quitRequested() || backend_->quitRequested(); }

// onApplicationQuit is sent only if a quit was requested, including during the last frame; running
// out of frames sends nothing.
void Runtime::runFrames(int frames) {
    for (int i = 0; i < frames && !quitting(); ++i) step();
    if (quitting()) forEachLive([](Component& c) { c.onApplicationQuit(); });
}

int Runtime::run() {
    // Keeps time spent before the loop out of the first measured frame.
    lastFrameStart_ = backend_->now();
    const bool headless = backend_->headless();
    while (!quitting()) {
        step();
        // A headless game left running keeps real time instead of spinning a core.
        if (headless) std::this_thread::sleep_for(std::chrono::duration<double>(options_.headlessFrameTime));
    }
    forEachLive([](Component& c) { c.onApplicationQuit(); });
    return 0;
}

void Runtime::setApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    forEachLive([paused](Component& c) { c.onApplicationPause(paused); });
}

} // namespace engine
