#include "lobby/shop/ShopController.h"

#include "engine/core/SceneSingleton.h"
#include "foundation/core/ui/ShopTab.h"

using LiveView = engine::SceneSingleton<ShopController>;

TAP_SHOP ShopController::TapShop() { return ShopTab::TapShop(); }

void ShopController::SetTapShop(TAP_SHOP tab) {
    ShopTab::Remember(tab);
    if (ShopController* view = LiveView::live()) view->SelectTab(tab);
}

void ShopController::Init() {
    LiveView::assign(*this);
    SelectTab(ShopTab::TapShop());
}

void ShopController::onDestroy() { LiveView::release(*this); }
