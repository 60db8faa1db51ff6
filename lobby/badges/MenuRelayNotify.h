#pragma once

#include "engine/core/Relay.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/ui/AbsNotify.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// A badge that also hears relays of the menu scene's hub (the hero screen's tabs). Outside the
// menu scene there is no hub and nothing to hear. The listeners go with the badge.
class MenuRelayNotify : public AbsNotify {
public:
    void onDestroy() override {
        AbsNotify::onDestroy();
        if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
            for (const auto& unhook : unhooks_) unhook(*menu);
        }
    }

protected:
    template <typename... Args>
    void Listen(engine::Relay<Args...> EventMainMenuManager::*relay, std::type_identity_t<std::function<void(Args...)>> handler) {
        EventMainMenuManager* menu = EventMainMenuManager::instance();
        if (!menu || !(menu->*relay).add(this, std::move(handler))) return;
        unhooks_.push_back([this, relay](EventMainMenuManager& hub) { (hub.*relay).remove(this); });
    }
    // Re-tests whenever the relay fires.
    template <typename... Args>
    void RetestOn(engine::Relay<Args...> EventMainMenuManager::*relay) {
        Listen(relay, [this](Args...) { SetStateShow(CanShow()); });
    }

private:
    std::vector<std::function<void(EventMainMenuManager&)>> unhooks_;
};
