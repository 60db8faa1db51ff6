/*
 * Reduces the shop to its gold tab for use as a battle popup. The first enable runs the whole
 * setup and later ones go to the base class, while each disable raises delegateOnPopUpHide.
 * Purchases use the inherited handlers, and only their fly-in is redirected, to the counters held
 * by this view.
 */
#include "lobby/shop/ShopInGameController.h"

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/shop/ToggleShop.h"

void ShopInGameViewer::InitConstant(ShopController& shop) {
    ShopViewer::InitConstant(shop);
    for (const auto& toggle : lsToggles) {
        ToggleShop* t = toggle.get();
        if (!t) continue;
        // Only the chest and item toggles are hidden; any other tab value counts as the gold tab
        // and is switched on.
        const bool goldTab = t->tapShop != TAP_SHOP::CHEST_PACK && t->tapShop != TAP_SHOP::ITEM_PACK;
        t->object().setActive(goldTab);
        if (engine::ui::Toggle* on = t->btnTap.get()) on->setIsOn(goldTab);
    }
    for (const auto& counter : listUIShow) {
        if (SimpleDataUIShow* c = counter.get()) c->Init(GameDatabase::Instance());
    }
}

void ShopInGameViewer::Init(TAP_SHOP) { ShopViewer::Init(TAP_SHOP::COIN_PACK); }

engine::Vec3 ShopInGameViewer::GetRewardTransf(REWARD reward) const {
    const engine::Ref<engine::Object>& target = reward == REWARD::GEM ? transGem : transCoin;
    // The line above picks transCoin for everything except gems, so this test keeps other rewards
    // from being sent to the gold counter.
    const bool shown = reward == REWARD::GEM || reward == REWARD::GOLD;
    return RewardFlyIn::PointOf(shown ? target.get() : nullptr, *this);
}

void ShopInGameController::onEnable() {
    if (!isInitFirst) {
        InitFirst();
        shopInGameViewer = object().getComponent<ShopInGameViewer>();
        // InitFirst has already called Init, so the first enable stops here without the base
        // onEnable.
        return;
    }
    ShopController::onEnable();
}

void ShopInGameController::onDisable() {
    // The base class finishes first, so listeners are called after its own disable work.
    ShopController::onDisable();
    OnPopUpHide();
}

void ShopInGameController::OnPopUpHide() { delegateOnPopUpHide(); }

void ShopInGameController::SetUpFx(engine::Vec3 from, REWARD reward, int numberReward) {
    // Without the view there is no target and the effect is skipped; the gold has been granted by
    // then.
    if (ShopInGameViewer* view = shopInGameViewer.get()) RewardFlyIn::FlyTo(reward, from, view->GetRewardTransf(reward), numberReward);
}
