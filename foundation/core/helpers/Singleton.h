#pragma once

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Base of the components that are the one instance of their kind in a scene:
//   class GUIManager final : public Singleton<GUIManager> { ... };
// Instance() is the cached instance while it lives, else the first live one in the loaded
// scenes, else a new unnamed object with the component. The cache is a weak handle, so after
// a scene change the next call finds (or makes) the new scene's instance.
template <typename T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (T* cached = instance_.get()) return *cached;
        if (T* found = engine::findFirstObjectOfType<T>()) {
            instance_ = found;
            return *found;
        }
        T& made = engine::Object::create().addComponent<T>();
        instance_ = &made;
        return made;
    }

protected:
    // For a subclass that claims the instance itself when it is created.
    static void AssignInstance(T& instance) { instance_ = &instance; }

private:
    static inline engine::Ref<T> instance_;
};
