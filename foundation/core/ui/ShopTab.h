#pragma once

#include "engine/core/Multicast.h"
#include "foundation/core/enums/UiEnums.h"

// The shop's tab as the foundation's popups choose it. The shop belongs to the lobby, which
// listens here (ShopController::SetTapShop) so that the not-enough-gold popup opens it on the
// gold tab without the foundation knowing the shop. Not saved.
class ShopTab final {
public:
    static TAP_SHOP TapShop() { return tab_; }
    static void SetTapShop(TAP_SHOP tab) {
        tab_ = tab;
        onTapShop(tab);
    }

    static inline engine::Multicast<void(TAP_SHOP)> onTapShop;

private:
    static inline TAP_SHOP tab_ = TAP_SHOP::CHEST_PACK;
};
