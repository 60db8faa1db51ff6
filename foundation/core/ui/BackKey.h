#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Component;
}

// The one reader of the device's back key (Escape on the desktop). On the frame the key is
// released it offers it to the top-most open thing first and stops at the first that takes it:
//   1. the top message box (BaseBox), which closes;
//   2. the top back-key popup (BackObj on BaseScene's stack), closed when it allows back; one
//      that does not allow it still takes the key;
//   3. the panels that asked for it, newest first (the battle's help and pause panels);
//   4. the scenes' own back actions, newest first (the menu's quit panel, the battle's pause).
// Nothing takes the key while a tutorial runs (Context::IsPlayingTut).
//
// A panel or scene asks with Listen(*this, layer, action) while it wants the key, usually from
// onEnable, and Forget(*this) from onDisable; an action returns whether it took the key. An
// entry whose component is destroyed is dropped by itself.
class BackKey final : public engine::EngineSystem {
public:
    enum class Layer { Panel, Scene };
    using Action = std::function<bool()>;

    // Listening again replaces the component's entry and makes it the newest.
    static void Listen(engine::Component& owner, Layer layer, Action action);
    static void Forget(const engine::Component& owner);
    // Offers the key now; true when something took it (the frame calls it on a release).
    static bool Offer();
    // The runtime's owner, made on first use: whatever can take the key makes sure it exists.
    static BackKey& Owner();

    // After the engine's systems, so that one made in the middle of a frame moves none of them.
    int order() const override { return 2000; }
    void preUpdate() override;

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        Layer layer;
        std::uint64_t order;
        Action action;
    };

    bool offer();
    bool offerTo(Layer layer);

    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};
