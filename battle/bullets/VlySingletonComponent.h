#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"

// A manager of which a scene holds one: the getter returns the cached instance while it
// lives, else the first one in the scene, else a new object named `T::kObjectName` with one; a
// second copy made in the scene removes itself. It lives and dies with its scene.
template <typename T>
class VlySingletonComponent : public engine::Component {
public:
    static T& instance() { return engine::SceneSingleton<T>::findOrMake(T::kObjectName); }
    // The instance if there is one; never makes one (for teardown paths).
    static T* existing() { return engine::SceneSingleton<T>::live(); }

    void awake() override {
        if (!engine::SceneSingleton<T>::claim(static_cast<T&>(*this))) {
            engine::Object::destroy(&object());
            return;
        }
        onInstanceAwake();
    }

protected:
    // The instance's own set-up, run once when it becomes the scene's instance.
    virtual void onInstanceAwake() {}
};
