#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

// Object pools keyed by object template path (engine::Templates). A released object is
// deactivated and queued; a spawn takes the oldest queued object that still exists or makes a
// new copy. Pools live as long as the game's world (its runtime), so their queues may outlast
// the scene of an entry: entries are weak handles and dead ones are skipped. Main thread only.
class SimplePool final {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    // A template's queue of inactive copies.
    class Pool;

    // The mark of an object made by a pool; only pool-made objects carry it.
    class PoolMember final : public engine::Component {
    public:
        Pool* myPool = nullptr;

    private:
        friend class Pool;
        friend class SimplePool;
        bool queued_ = false;
    };

    // Makes the template's pool if it has none; nothing is instantiated ahead.
    static void Init(std::string_view templatePath, int qty);

    // Null when the template is not registered (the engine logs it).
    static engine::Object* Spawn(std::string_view templatePath, engine::Vec3 position, float rotationZ,
                                 bool isActive = true);
    static engine::Object* Spawn(std::string_view templatePath);

    // The spawned object's component of type T. The object is always active: isActive is
    // accepted for the callers' sake and ignored, as it always has been.
    template <typename T>
    static T* Spawn(std::string_view templatePath, engine::Vec3 position, float rotationZ, bool /*isActive*/) {
        engine::Object* object = Spawn(templatePath, position, rotationZ, true);
        return object ? object->getComponent<T>() : nullptr;
    }
    template <typename T>
    static T* Spawn(std::string_view templatePath) {
        return Spawn<T>(templatePath, engine::Vec3{}, 0.f, true);
    }

    // Back to its pool; an object that came from no pool is destroyed.
    static void Despawn(engine::Object* object);
};
