#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"
#include "engine/core/PlatformBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Object;

struct RuntimeOptions {
    // Frame time of the headless backend.
    double headlessFrameTime = 1.0 / 60.0;
    // Physics steps a single frame may run; a longer backlog is dropped so that a stall
    // never snowballs into ever longer frames.
    int maxFixedStepsPerFrame = 10;
    std::uint32_t randomSeed = 0;
};

// The frame loop. One runtime exists at a time; it owns the game-wide state (its World), the
// scenes, routines, input and engine systems. Each frame, in order:
//   1. main-thread actions posted since the last frame
//   2. platform events, then input applied
//   3. physics steps while the accumulator holds 0.02 s of scaled time (at most
//      maxFixedStepsPerFrame): start for new components, fixedUpdate, systems' fixedStep
//      (physics and contacts), routines waiting on a fixed update
//   4. systems' preUpdate (UI pointer routing)
//   5. start for new components, update, routines, systems' update
//   6. lateUpdate, systems' lateUpdate, systems' render
//   7. routines waiting for the end of the frame, systems' endOfFrame
//   8. deferred destroys (children's onDestroy before their parent's), due scene loads
class Runtime final {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // One frame: headless frames take the fixed frame time, windowed ones the measured time.
    void step();
    void stepFrame(double unscaledSeconds);
    // At most that many frames: a quit request (Application::quit, the window closing) ends
    // them early, as it ends run().
    void runFrames(int frames);
    // Runs until quit is requested; returns 0.
    int run();

    void setBackend(std::unique_ptr<PlatformBackend> backend);
    PlatformBackend& backend() { return *backend_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Input& input() { return input_; }
    World& world() { return world_; }
    // Times the frame's phases while enabled (the game's --profile option, benchmarks).
    FrameProfiler& profiler() { return profiler_; }

    // The runtime's single system of type T, made on first use.
    template <typename T>
    T& system() {
        if (T* found = findSystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        addSystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <typename T>
    T* findSystem() {
        // Asked for by many objects every frame: the answer is kept per type for the runtime that
        // gave it (a system lives as long as its runtime; one torn down asks the map again).
        static SystemCache cache;
        if (serial_ != 0 && cache.runtime == serial_) return static_cast<T*>(cache.system);
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it == systems_.end()) return nullptr;
        cache = {serial_, it->second.get()};
        return static_cast<T*>(it->second.get());
    }

    // The phone going to the background and back: onApplicationPause on live components.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    std::size_t liveComponentCount() const { return live_.size() - deadSlots_; }

private:
    struct SystemCache {
        std::uint64_t runtime = 0;
        EngineSystem* system = nullptr;
    };

    friend class Component;
    friend class Object;

    bool quitting() const;
    void addSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void registerLive(Component& component);
    void unregisterLive(Component& component);
    void requestDestroy(Object& object);
    void requestDestroy(Component& component);
    void runStarts();
    void runFixedSteps();
    void processDestroys();
    void compactLive();
    template <typename F>
    void forEachLive(F&& call);
    template <typename F>
    void forEachSystem(F&& call);

    // Declared first: made before anything else and dropped after the scenes, whose objects may
    // still reach game-wide state while they are destroyed.
    World world_;
    // Tells this runtime from earlier ones at the same address; 0 once it is being torn down.
    std::uint64_t serial_ = 0;
    RuntimeOptions options_;
    FrameProfiler profiler_;
    std::unique_ptr<PlatformBackend> backend_;
    Input input_;
    RoutineScheduler routines_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::vector<Component*> live_;
    std::size_t deadSlots_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    bool paused_ = false;
    double lastFrameStart_ = 0.0;
    // Declared last: scenes are torn down first, while the rest still exists.
    SceneManager scenes_;
};

} // namespace engine
