#include "foundation/core/events/EventDispatcher.h"

#include "engine/core/Object.h"

EventDispatcher& EventDispatcher::Instance() {
    if (EventDispatcher* live = s_instance.get()) return *live;
    engine::Object& holder = engine::Object::create("Singleton - EventDispatcher");
    EventDispatcher& made = holder.addComponent<EventDispatcher>();
    // Kept at once: an object made while a scene builds wakes only after the build.
    s_instance = &made;
    return made;
}

bool EventDispatcher::HasInstance() { return static_cast<bool>(s_instance); }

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
    if (EventDispatcher* live = s_instance.get(); live && live != this) {
        engine::Object::destroy(&object());
        return;
    }
    s_instance = this;
}

void EventDispatcher::onDestroy() {
    if (s_instance.get() != this) return;
    ClearAllListener();
    s_instance.reset();
}
