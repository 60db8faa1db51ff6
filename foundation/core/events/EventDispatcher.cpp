#include "foundation/core/events/EventDispatcher.h"

#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"

using DispatcherSlot = engine::SceneSingleton<EventDispatcher>;

EventDispatcher& EventDispatcher::Instance() {
    if (EventDispatcher* live = DispatcherSlot::live()) return *live;
    engine::Object& holder = engine::Object::create("Singleton - EventDispatcher");
    EventDispatcher& made = holder.addComponent<EventDispatcher>();
    // Kept at once: an object made while a scene builds wakes only after the build.
    DispatcherSlot::assign(made);
    return made;
}

bool EventDispatcher::HasInstance() { return DispatcherSlot::live() != nullptr; }

void EventDispatcher::RemoveListener(EventID eventID, const void* key) {
    if (auto it = _listeners.find(eventID); it != _listeners.end()) it->second.remove(key);
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    if (it->second.empty()) {
        _listeners.erase(it);
        return;
    }
    // A copy shares the listener list, and stays valid if a listener clears the dispatcher.
    const Callback callback = it->second;
    callback(param);
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::awake() {
    if (!DispatcherSlot::claim(*this)) engine::Object::destroy(&object());
}

void EventDispatcher::onDestroy() {
    if (DispatcherSlot::live() != this) return;
    ClearAllListener();
    DispatcherSlot::release(*this);
}
