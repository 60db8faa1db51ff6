#pragma once

#include "engine/core/Multicast.h"
#include "foundation/core/EnumNames.h"

// The shop's tabs.
enum class TAP_SHOP : int { CHEST_PACK = 0, ITEM_PACK = 1, COIN_PACK = 3 };

template <>
struct EnumNames<TAP_SHOP> {
    using E = TAP_SHOP;
    static constexpr auto entries = enumEntries<E>({
        {E::CHEST_PACK, "CHEST_PACK"},
        {E::ITEM_PACK, "ITEM_PACK"},
        {E::COIN_PACK, "COIN_PACK"},
    });
};

// The tab the shop shows, which a screen sets before it opens the shop. The shop belongs to
// the lobby: it reads the tab each time it is set up and listens to switch an open view, so
// the foundation's popups can choose a tab without knowing the shop. Not saved.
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
