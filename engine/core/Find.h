#pragma once

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <string_view>
#include <vector>

namespace engine {

// Searches over every loaded scene (the active one, then the kept objects). Without
// includeInactive only components that are live (enabled in active objects) count.
template <typename T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : Runtime::current().scenes().loadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (T* t : root->getComponentsInChildren<T>(true)) {
                if (includeInactive || t->isActiveAndEnabled()) out.push_back(t);
            }
        }
    }
    return out;
}

template <typename T>
T* findFirstObjectOfType(bool includeInactive = false) {
    const auto counts = [includeInactive](const T& t) { return includeInactive || t.isActiveAndEnabled(); };
    for (Scene* scene : Runtime::current().scenes().loadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (T* t = root->template firstInChildren<T>(true, counts)) return t;
        }
    }
    return nullptr;
}

// First active object with the name, or null.
Object* findObject(std::string_view name);
// First active object with the tag, or null.
Object* findWithTag(std::string_view tag);
std::vector<Object*> findAllWithTag(std::string_view tag);

} // namespace engine
