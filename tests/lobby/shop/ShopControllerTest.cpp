#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/core/ui/ShopTab.h"
#include "lobby/LobbyServices.h"
#include "lobby/shop/ShopController.h"

#include <gtest/gtest.h>

namespace {

class Shop final : public ShopController {};

TEST(ShopTab, AChoiceBeforeTheShopOpensIsShownWhenItIsSetUp) {
    engine::Runtime runtime;
    ShopController::SetTapShop(TAP_SHOP::COIN_PACK);
    auto& shop = engine::Object::create("Shop").addComponent<Shop>();
    EXPECT_EQ(shop.currentTab(), TAP_SHOP::CHEST_PACK);
    shop.Init();
    EXPECT_EQ(shop.currentTab(), TAP_SHOP::COIN_PACK);
    ShopController::SetTapShop(TAP_SHOP::ITEM_PACK);
    EXPECT_EQ(shop.currentTab(), TAP_SHOP::ITEM_PACK);
}

TEST(ShopTab, AChoiceAfterTheShopIsGoneWaitsForTheNextSetUp) {
    engine::Runtime runtime;
    auto& object = engine::Object::create("Shop");
    object.addComponent<Shop>().Init();
    engine::Object::destroy(&object);
    runtime.step();
    ShopController::SetTapShop(TAP_SHOP::COIN_PACK);
    EXPECT_EQ(ShopController::TapShop(), TAP_SHOP::COIN_PACK);
    auto& again = engine::Object::create("Shop").addComponent<Shop>();
    again.Init();
    EXPECT_EQ(again.currentTab(), TAP_SHOP::COIN_PACK);
}

} // namespace

namespace {

// The foundation's popups choose the tab through ShopTab; once the lobby's services are in,
// that choice reaches the shop, once per choice however often the services are registered.
TEST(ShopTabWiring, FoundationChoiceReachesTheShop) {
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
