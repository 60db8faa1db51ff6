#pragma once

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "foundation/core/events/EventEnums.h"

#include <any>
#include <functional>
#include <type_traits>
#include <unordered_map>

// The scene's dispatcher of EventID events (the on-screen controls, the revive, a few hero
// screens). Each id has a plain multicast callback: listeners are called in the order they
// registered, the same callback registered twice is called twice, and removing takes out its
// last occurrence. A post runs over the listeners as they were when it began. The dispatcher
// belongs to its scene: a new scene starts with an empty one.
class EventDispatcher final : public engine::Component {
public:
    using Callback = engine::Multicast<void(const std::any&)>;

    // The live dispatcher, made on an object "Singleton - EventDispatcher" when there is none.
    static EventDispatcher& Instance();
    static bool HasInstance();

    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    void RegisterListener(EventID eventID, T* target, void (M::*method)(const std::any&)) {
        _listeners[eventID].add(target, method);
    }
    // The key is the lambda's identity for removal.
    void RegisterListener(EventID eventID, const void* key, std::function<void(const std::any&)> callback) {
        _listeners[eventID].add(key, std::move(callback));
    }

    template <typename T, typename M>
        requires std::is_base_of_v<M, T>
    void RemoveListener(EventID eventID, T* target, void (M::*method)(const std::any&)) {
        if (auto it = _listeners.find(eventID); it != _listeners.end()) it->second.remove(target, method);
    }
    void RemoveListener(EventID eventID, const void* key);

    // Nothing happens for an id nobody registered; an id whose listeners were all removed
    // loses its entry here.
    void PostEvent(EventID eventID, const std::any& param = {});
    void ClearAllListener();

    void awake() override;
    void onDestroy() override;

private:
    std::unordered_map<EventID, Callback> _listeners;
};

// The dispatcher's operations callable from any component, as listeners and posters write
// them; each goes to EventDispatcher::Instance(), making the dispatcher when there is none.
// The component is not used.
namespace EventDispatcherExtension {

template <typename T, typename M>
    requires std::is_base_of_v<M, T>
void RegisterListener(engine::Component& /*self*/, EventID eventID, T* target, void (M::*method)(const std::any&)) {
    EventDispatcher::Instance().RegisterListener(eventID, target, method);
}
inline void RegisterListener(engine::Component& /*self*/, EventID eventID, const void* key,
                             std::function<void(const std::any&)> callback) {
    EventDispatcher::Instance().RegisterListener(eventID, key, std::move(callback));
}

template <typename T, typename M>
    requires std::is_base_of_v<M, T>
void RemoveListener(engine::Component& /*self*/, EventID eventID, T* target, void (M::*method)(const std::any&)) {
    EventDispatcher::Instance().RemoveListener(eventID, target, method);
}
inline void RemoveListener(engine::Component& /*self*/, EventID eventID, const void* key) {
    EventDispatcher::Instance().RemoveListener(eventID, key);
}

// Every listener receives an empty parameter.
inline void PostEvent(engine::Component& /*self*/, EventID eventID) { EventDispatcher::Instance().PostEvent(eventID); }
inline void PostEvent(engine::Component& /*self*/, EventID eventID, const std::any& param) {
    EventDispatcher::Instance().PostEvent(eventID, param);
}

} // namespace EventDispatcherExtension
