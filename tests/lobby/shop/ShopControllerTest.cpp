/*
 * Checks which shop tab is current as the choice passes between ShopController, the foundation's
 * ShopTab and an open ShopViewer. The choice is static state that outlives any one shop: it can be
 * set with no shop present, is applied by InitFirst, and switches an open shop immediately. The
 * tests build a bare shop by hand instead of from its template, and start an engine runtime where
 * they need objects or a fresh store.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/ShopTab.h"
#include "lobby/LobbyServices.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopViewer.h"
#include "lobby/shop/ToggleShop.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

// A shop view with its three tabs.
ShopViewer& ShopWithTabs() {
    engine::Object& object = ui::createUIObject("Shop", ui::createCanvas().object(), {}).object();
    ShopViewer& viewer = object.addComponent<ShopViewer>();
    // Each toggle gets its own pack object, so a test can tell which tab is shown by which pack is
    // active.
    for (TAP_SHOP tab : {TAP_SHOP::CHEST_PACK, TAP_SHOP::ITEM_PACK, TAP_SHOP::COIN_PACK}) {
        engine::Object& toggleObject = ui::createUIObject("Tab", object, {}).object();
        ToggleShop& toggle = toggleObject.addComponent<ToggleShop>();
        toggle.tapShop = tab;
        toggle.btnTap = &toggleObject.addComponent<ui::Toggle>();
        toggle.goPack = &ui::createUIObject("Pack", object, {}).object();
        viewer.lsToggles.push_back(&toggle);
    }
    // Added last, when the viewer and its toggles are already in place on the same object for
    // InitFirst to work with.
    object.addComponent<ShopController>();
    return viewer;
}

TEST(ShopTab, AChoiceBeforeTheShopOpensIsShownWhenItIsSetUpAndOneWhileOpenAtOnce) {
    engine::Runtime runtime;
    ShopController::SetTapShop(TAP_SHOP::COIN_PACK);
    ShopViewer& viewer = ShopWithTabs();
    viewer.object().getComponent<ShopController>()->InitFirst();
    EXPECT_EQ(viewer.shownTab(), TAP_SHOP::COIN_PACK);
    ShopController::SetTapShop(TAP_SHOP::ITEM_PACK);
    EXPECT_EQ(viewer.shownTab(), TAP_SHOP::ITEM_PACK);
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::ITEM_PACK);
    // Counting the active packs shows that the switch also hid the gold pack; checking shownTab
    // alone would miss two packs left on together.
    int packsShown = 0;
    for (const auto& toggle : viewer.lsToggles) packsShown += toggle->goPack->activeSelf() ? 1 : 0;
    EXPECT_EQ(packsShown, 1);
}

TEST(ShopTab, AChoiceAfterTheShopIsGoneWaitsForTheNextSetUp) {
    engine::Runtime runtime;
    ShopViewer& viewer = ShopWithTabs();
    viewer.object().getComponent<ShopController>()->InitFirst();
    engine::Object::destroy(&viewer.object());
    // The step lets the destruction finish before the static viewer pointer is expected to be
    // null. A choice made after that has no shop to reach and can only be stored.
    runtime.step();
    EXPECT_EQ(ShopController::shopViewer(), nullptr);
    ShopController::SetTapShop(TAP_SHOP::COIN_PACK);
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::COIN_PACK);
    ShopViewer& again = ShopWithTabs();
    again.object().getComponent<ShopController>()->InitFirst();
    EXPECT_EQ(again.shownTab(), TAP_SHOP::COIN_PACK);
}

} // namespace

namespace {

// The foundation's popups choose the tab through ShopTab; once the lobby's services are in,
// that choice reaches the shop, once per choice however often the services are registered.
TEST(ShopTabWiring, FoundationChoiceReachesTheShop) {
    // Registered twice on purpose: a second handler on onTapShop would deliver each choice twice,
    // and the count of 1 rules that out.
    RegisterLobbyServices();
    RegisterLobbyServices();
    EXPECT_EQ(ShopTab::onTapShop.count(), 1u);
    ShopTab::SetTapShop(TAP_SHOP::COIN_PACK);
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::COIN_PACK);
    ShopTab::SetTapShop(TAP_SHOP::ITEM_PACK);
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::ITEM_PACK);
}

} // namespace

namespace {

// One stored tab, whichever side sets it, and a new runtime starts on the default tab.
TEST(ShopTabStore, BothSidesShareOneTabThatANewRuntimeForgets) {
    {
        // The inner scope ends this runtime before the next one starts, so the stored COIN_PACK
        // must not survive into it.
        engine::Runtime session;
        ShopController::SetTapShop(TAP_SHOP::ITEM_PACK);
        EXPECT_EQ(ShopTab::TapShop(), TAP_SHOP::ITEM_PACK);
        ShopTab::Remember(TAP_SHOP::COIN_PACK);
        EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::COIN_PACK);
    }
    engine::Runtime next;
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::CHEST_PACK);
}

} // namespace
