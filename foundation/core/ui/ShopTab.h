#pragma once

#include "engine/core/Multicast.h"
#include "foundation/core/enums/UiEnums.h"

// The shop's tab, stored here once for the game (in its world; not saved). The shop belongs to
// the lobby, which listens here (ShopController::SetTapShop) so that the not-enough-gold popup
// opens it on the gold tab without the foundation knowing the shop.
class ShopTab final {
public:
    static TAP_SHOP TapShop();
    // Stores the tab and tells the listeners.
    static void SetTapShop(TAP_SHOP tab);
    // Stores the tab only (for the shop itself, which shows it).
    static void Remember(TAP_SHOP tab);

    // Wiring set up once by the lobby, not game state.
    static inline engine::Multicast<void(TAP_SHOP)> onTapShop;
};
