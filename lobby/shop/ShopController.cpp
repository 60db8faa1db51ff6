#include "lobby/shop/ShopController.h"

#include "engine/core/Ref.h"

namespace {

TAP_SHOP& storedTab() {
    static TAP_SHOP tab = TAP_SHOP::CHEST_PACK;
    return tab;
}

engine::Ref<ShopController>& liveView() {
    static engine::Ref<ShopController> view;
    return view;
}

} // namespace

TAP_SHOP ShopController::TapShop() { return storedTab(); }

void ShopController::SetTapShop(TAP_SHOP tab) {
    storedTab() = tab;
    if (ShopController* view = liveView().get()) view->SelectTab(tab);
}

void ShopController::Init() {
    liveView() = this;
    SelectTab(storedTab());
}

void ShopController::onDestroy() {
    if (liveView().get() == this) liveView().reset();
}
