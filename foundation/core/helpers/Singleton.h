#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

// Base of the components that are the one instance of their kind in a scene:
//   class GUIManager final : public Singleton<GUIManager> { ... };
// Instance() is the cached instance while it lives, else the first live one in the loaded
// scenes, else a new unnamed object with the component. A second copy in a scene is kept (the
// cache keeps pointing at the first). After a scene change the next call finds (or makes) the
// new scene's instance.
template <typename T>
class Singleton : public engine::Component {
public:
    static T& Instance() { return engine::SceneSingleton<T>::findOrMake(); }

protected:
    // For a subclass that claims the instance itself when it is created.
    static void AssignInstance(T& instance) { engine::SceneSingleton<T>::assign(instance); }
};
