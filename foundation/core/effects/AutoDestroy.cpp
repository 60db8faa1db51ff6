#include "foundation/core/effects/AutoDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/SimplePool.h"

namespace {

// Destroyed, or under an object that is (a scene unload destroys the roots).
bool goingAway(const engine::Object& object) {
    for (const engine::Object* o = &object; o; o = o->parent()) {
        if (o->destroyRequested()) return true;
    }
    return false;
}

} // namespace

void AutoDestroy::onEnable() { timeStart = engine::Time::time(); }

void AutoDestroy::update() {
    if (engine::Time::time() - timeStart > timeOut) Release();
}

void AutoDestroy::onDisable() {
    // Going with its object (a scene unload, a destroy) there is nothing left to release.
    if (!goingAway(object())) Release();
}

void AutoDestroy::Release() {
    switch (typeDestroy) {
        case TYPE_DESTROY::DISABLE: object().setActive(false); break;
        case TYPE_DESTROY::DESPAWN: SimplePool::Despawn(&object()); break;
        case TYPE_DESTROY::DESTROY: engine::Object::destroy(&object()); break;
    }
}
