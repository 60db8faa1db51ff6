#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The game-wide state of one runtime: the runtime owns a world, so a fresh runtime is a fresh
// game, and tests and benchmarks reset nothing by hand.
//
// A game-wide state joins the world in one of two ways:
//  - Behind functions (the usual way): put the fields in a plain struct with defaults, in the
//    source file of the class that owns them, and reach it through World::get<S>(). It is made
//    on first use in the current world and dropped with it, newer states first.
//        struct WaitCache { std::unordered_map<std::uint32_t, engine::WaitAwaiter> waits; };
//        auto& waits = engine::World::get<WaitCache>().waits;
//    A class reached as a whole (a hub) can be the state itself: World::get<EventGlobalManager>().
//  - As plain static fields, only where their names are the interface (Context::levelSelect,
//    PlayerPrefManager::UpdateData): the class keeps a Reset() that puts every field back and
//    registers it next to the class, so that every new world runs it:
//        inline const bool kContextJoinsWorld = engine::World::addReset(&Context::Reset);
// Wiring that code sets up once at start (templates, scenes, the lobby's sinks and its
// listeners on the foundation's hooks) is not game state and stays for the process.
//
// A scene singleton (one component of its kind in a scene: GUIManager, LevelController,
// PoolObjectManager...) is not world state: it lives and dies with its scene. Declare it over
// one of the bases on SceneSingleton<T> (engine/core/SceneSingleton.h):
//        class LevelController final : public Singleton<LevelController> { ... };
//        // LevelController::Instance(): the scene's, else a new one; a second copy is kept
//        class VlyTimer final : public VlySingletonComponent<VlyTimer> {
//            static constexpr const char* kObjectName = "VlyTimer"; ...
//        };
//        // VlyTimer::instance(): the scene's, else one on a new "VlyTimer"; a second removes itself
// or, for an instance that registers itself (an app root, a screen's view), call
// SceneSingleton<T>::claim / assign / live directly. The cache is a weak handle, so it reads
// as absent once the scene, or the runtime, that held the instance is gone.
//
// Without a runtime (a test of a plain value, a tool) a world can be made on its own; where
// none exists the process's standby world serves. Main thread only.
class World final {
public:
    // Becomes the current world, after running every registered reset.
    World();
    // The world made before this one is current again.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();

    // The current world's state of type S, made on first use.
    template <typename S>
    static S& get() {
        return current().state<S>();
    }

    template <typename S>
    S& state() {
        const std::type_index key(typeid(S));
        if (auto it = index_.find(key); it != index_.end()) return static_cast<Held<S>&>(*states_[it->second]).value;
        auto held = std::make_unique<Held<S>>(key);
        S& value = held->value;
        index_.emplace(key, states_.size());
        states_.push_back(std::move(held));
        return value;
    }

    // For static fields: the reset runs whenever a world is made. Returns true, so that a header
    // can register from an inline constant's initialiser.
    static bool addReset(void (*reset)());

private:
    struct Standby {};
    // The process's world, for use without a runtime: statics start at their defaults, so it
    // runs no resets.
    explicit World(Standby);

    struct Slot {
        explicit Slot(std::type_index type) : key(type) {}
        virtual ~Slot() = default;
        std::type_index key;
    };
    template <typename S>
    struct Held final : Slot {
        explicit Held(std::type_index type) : Slot(type) {}
        S value{};
    };

    std::unordered_map<std::type_index, std::size_t> index_;
    // In order of creation; dropped from the back.
    std::vector<std::unique_ptr<Slot>> states_;
    World* previous_ = nullptr;
};

} // namespace engine
