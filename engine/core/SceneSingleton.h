#pragma once

#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

// The one mechanism behind the game's single-instance components: a weak cache per component
// type T, so an instance lives and dies with its scene (and its runtime) and the next access
// after a scene change finds the new scene's. The bases over it decide what a first access
// makes and what a second copy does; see World.h for which to pick.
template <typename T>
class SceneSingleton final {
public:
    SceneSingleton() = delete;

    // The cached instance while it lives; never looks for or makes one.
    static T* live() { return cache_.get(); }

    // The cached instance, else the first live one in the loaded scenes (then cached), else null.
    static T* find() {
        if (T* cached = cache_.get()) return cached;
        T* found = findFirstObjectOfType<T>();
        if (found) cache_ = found;
        return found;
    }

    // find(), else a T on a new object (of the engine's default name, or the one given). A T
    // that claims itself when it is created (VlySingletonComponent) is cached by then; any
    // other is cached here.
    static T& findOrMake() {
        if (T* found = find()) return *found;
        return adopt(Object::create().template addComponent<T>());
    }
    static T& findOrMake(std::string objectName) {
        if (T* found = find()) return *found;
        return adopt(Object::create(std::move(objectName)).template addComponent<T>());
    }

    // Makes `instance` the cached one, whatever held the cache before.
    static void assign(T& instance) { cache_ = &instance; }

    // Makes `instance` the cached one unless another live instance holds the cache; false then.
    static bool claim(T& instance) {
        if (T* cached = cache_.get(); cached && cached != &instance) return false;
        cache_ = &instance;
        return true;
    }

    // Forgets `instance` if it is the cached one (for an instance that leaves before its object).
    static void release(const T& instance) {
        if (cache_.get() == &instance) cache_.reset();
    }

private:
    static T& adopt(T& made) {
        if (!cache_.get()) cache_ = &made;
        return made;
    }

    static inline Ref<T> cache_;
};

} // namespace engine
