/*
 * Reads and writes the shop tab through one record held by the world.
 */
#include "foundation/core/ui/ShopTab.h"

#include "engine/core/World.h"

namespace {

struct StoredTab {
    TAP_SHOP tab = TAP_SHOP::CHEST_PACK;
};

} // namespace

TAP_SHOP ShopTab::TapShop() { return engine::World::get<StoredTab>().tab; }

void ShopTab::SetTapShop(TAP_SHOP tab) {
    // Stored before the broadcast, so a listener that calls TapShop reads the new tab.
    Remember(tab);
    onTapShop(tab);
}

void ShopTab::Remember(TAP_SHOP tab) { engine::World::get<StoredTab>().tab = tab; }
