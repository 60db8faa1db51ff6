/*
 * Builds the shop and the energy shop from their real templates at several screen sizes, shoots
 * them and checks the state behind the pictures. Each test registers the lobby templates,
 * instantiates a panel under a canvas, runs InitFirst, activates the panel and lets time pass
 * before it looks. Purchases go through the cells' own buttons, and their effect is read back from
 * the shared player profile, whose balances each test sets first.
 */
#include "support/Picture.h"
#include "support/ScreenShots.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/save/PlayerPrefManager.h"
#include "engine/core/TimeSpan.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackController.h"
#include "lobby/fuel/FuelPackTemplate.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/shop/ShopChestInfo.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopTemplate.h"
#include "lobby/shop/ShopTwoOptionElements.h"
#include "lobby/shop/ShopViewer.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

class ShopScreens : public screen_shots::ScreenShots {
protected:
    // The tab is stored before the shop exists, so InitFirst has to pick it up; choosing it
    // afterwards would test the live switch instead. The returned viewer belongs to the
    // instantiated object and lives only as long as it does.
    ShopViewer& Open(TAP_SHOP tab) {
        RegisterLobbyTemplates();
        ShopController::SetTapShop(tab);
        ui::Canvas& canvas = ui::createCanvas("Panels");
        engine::Object* made = engine::Templates::instantiate(ShopTemplate::kShop, &canvas.object());
        made->getComponent<ShopController>()->InitFirst();
        made->setActive(true);
        seconds(0.3f);
        return *made->getComponent<ShopViewer>();
    }
};

// Each tab shows its own cells; a tab chosen while the shop is open switches it at once; a
// potion bought on the potion tab counts up on its cell.
TEST_P(ShopScreens, EveryTabShowsItsPacksAndAPotionBuyCountsUp) {
    ShopViewer& shop = Open(TAP_SHOP::CHEST_PACK);
    EXPECT_EQ(shop.shownTab(), TAP_SHOP::CHEST_PACK);
    testing_support::Picture chests(shoot("shop_screens", "shop_chests"));
    ASSERT_TRUE(chests.valid());

    // The list holds its cells by a more general type. The cast is unchecked, so the first chest
    // cell must really be a ShopChestElement.
    auto* chest = static_cast<Quillor::Shop::ShopChestElement*>(shop.lsChestPacks[0].get());
    chest->buttonChest->press();
    seconds(0.3f);
    ASSERT_TRUE(chest->chestInfo->object().activeSelf());
    testing_support::Picture info(shoot("shop_screens", "shop_chest_info"));
    ASSERT_TRUE(info.valid());
    chest->chestInfo->buttonClose->press();

    ShopController::SetTapShop(TAP_SHOP::ITEM_PACK);
    EXPECT_EQ(shop.shownTab(), TAP_SHOP::ITEM_PACK);
    // UpdateGemNormal takes a change, not a total: adding 100 minus the current gems gives exactly
    // 100, whatever the profile started with.
    profile().UpdateGemNormal(100 - profile().dataPlayer().gem);
    auto* potion = static_cast<Quillor::Shop::ShopItemElement*>(shop.lsItemPacks[0].get());
    // This option gives 5 potions for 40 gems, so 60 of the 100 remain. The longer wait lets the
    // cell's number finish counting up before it is read.
    potion->btnBuy[1]->press();
    seconds(1.2f);
    EXPECT_EQ(potion->textAmount->text(), "5");
    EXPECT_EQ(profile().dataPlayer().gem, 60);
    testing_support::Picture potions(shoot("shop_screens", "shop_potions"));
    ASSERT_TRUE(potions.valid());

    ShopController::SetTapShop(TAP_SHOP::COIN_PACK);
    seconds(0.2f);
    testing_support::Picture gold(shoot("shop_screens", "shop_gold"));
    ASSERT_TRUE(gold.valid());
    EXPECT_EQ(gold.magentaPixels(), 0);
}

// The energy shop lists its packs and, below the maximum, the wait for the next point; a pack
// bought adds its whole energy.
TEST_P(ShopScreens, TheEnergyShopSellsPacksAndShowsTheNextPoint) {
    RegisterLobbyTemplates();
    // Spending 40 energy first brings the player below the maximum; a full player would have no
    // next point to wait for.
    profile().UpdateFuel(-40);
    ui::Canvas& canvas = ui::createCanvas("Panels");
    engine::Object* made = engine::Templates::instantiate(FuelPackTemplate::kFuelPack, &canvas.object());
    FuelPackController& shop = *made->getComponent<FuelPackController>();
    shop.InitFirst();
    made->setActive(true);
    // The countdown event is raised by hand once the panel is active, so the text does not depend
    // on a running clock: 119 seconds is 1 minute 59, shown as 01:59.
    EventGlobalManager::Instance().OnCounterShow(engine::TimeSpan::fromSeconds(119));
    seconds(0.3f);
    FuelPackViewer& viewer = *made->getComponent<FuelPackViewer>();
    EXPECT_TRUE(viewer.goRecover->activeSelf());
    EXPECT_EQ(viewer.txtTimeRecover->text(), "In 01:59");
    testing_support::Picture picture(shoot("shop_screens", "energy"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    profile().UpdateGemNormal(10 - profile().dataPlayer().gem);
    // Read just before the press, so the check is on the 50 gained and not on a fixed total.
    const int fuel = profile().dataPlayer().fuel;
    viewer.listFuelExchangeElements[1]->btnBuy->press();
    EXPECT_EQ(profile().dataPlayer().fuel, fuel + 50);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreens, screen_shots::kSizes, screen_shots::SizeName);

} // namespace
