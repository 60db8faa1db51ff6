#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners tied to the life of their holder: each on() hooks a listener onto a Relay or a
// Multicast, and the Listening unhooks all of them when it is cleared or destroyed. A component
// keeps one as a member, so its listeners go with it and no onDestroy pairs adds and removes:
//     engine::Listening listening_;
//     void start() override { listening_.on(PlayerPrefManager::UpdateData, this, &Counter::UpdateData); }
// A hub that lives in a scene component (a SceneSingleton) may be destroyed before the holder;
// name that component as the hub's owner, and the listener is left alone once it is gone.
class Listening final {
public:
    Listening() = default;
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { clear(); }

    // A hub that lives as long as the runtime or the program.
    template <typename Hub, typename T, typename M>
    void on(Hub& hub, T* target, M method) {
        hub.add(target, method);
        removers_.push_back([&hub, target, method] { hub.remove(target, method); });
    }
    // A hub that is a member of hubOwner.
    template <typename Hub, typename T, typename M>
    void on(const Component& hubOwner, Hub& hub, T* target, M method) {
        hub.add(target, method);
        removers_.push_back([owner = Ref<const Component>(&hubOwner), &hub, target, method] {
            if (owner) hub.remove(target, method);
        });
    }

    // Unhooks everything hooked so far, newest first.
    void clear() {
        auto removers = std::exchange(removers_, {});
        for (auto it = removers.rbegin(); it != removers.rend(); ++it) (*it)();
    }

private:
    std::vector<std::function<void()>> removers_;
};

} // namespace engine
