#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {

// Whether the object has a live component implementing the handler interface I.
template <typename I>
bool hasHandler(const Object& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with a live handler I.
template <typename I>
Object* handlerFor(Object* from) {
    for (Object* o = from; o; o = o->parent()) {
        if (hasHandler<I>(*o)) return o;
    }
    return nullptr;
}

// Calls every live handler I on the target. Handlers may deactivate or destroy things
// meanwhile: the ones that stop being live are skipped. Returns whether any was called.
template <typename I, typename Call>
bool execute(Object* target, Call&& call) {
    if (!target) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    }
    bool called = false;
    for (auto& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<I*>(c));
        called = true;
    }
    return called;
}

// Sends to the nearest handler from the object upwards; returns the object that took it.
template <typename I, typename Call>
Object* executeHierarchy(Object* from, Call&& call) {
    Object* target = handlerFor<I>(from);
    if (target) execute<I>(target, call);
    return target;
}

} // namespace engine::ui
