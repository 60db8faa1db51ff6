#pragma once

#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

// A manager of which a scene holds one: the getter returns the cached instance while it
// lives, else the first one in the scene, else a new object named `name` with one; a second
// copy made in the scene removes itself. It lives and dies with its scene.
template <typename T>
class VlySingletonComponent : public engine::Component {
public:
    static T& instance() {
        if (T* cached = m_instance.get()) return *cached;
        if (T* found = engine::findFirstObjectOfType<T>()) {
            m_instance = found;
            return *found;
        }
        return engine::Object::create(T::kObjectName).template addComponent<T>();
    }
    // The instance if there is one; never makes one (for teardown paths).
    static T* existing() { return m_instance.get(); }

    void awake() override {
        T* self = static_cast<T*>(this);
        if (T* cached = m_instance.get(); cached && cached != self) {
            engine::Object::destroy(&object());
            return;
        }
        m_instance = self;
        onInstanceAwake();
    }

protected:
    // The instance's own set-up, run once when it becomes the scene's instance.
    virtual void onInstanceAwake() {}

private:
    static inline engine::Ref<T> m_instance;
};
