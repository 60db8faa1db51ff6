/*
 * Opens the lobby's gold and energy shops inside the battle screen, photographs them and buys one
 * pack in each. The fixture registers the battle and lobby templates, builds the battle screen and
 * keeps its GUIManager, through which the tests reach both shops. Purchases are checked on the
 * shared player profile, whose gems are first brought to a known amount. Every test runs once for
 * each screen size.
 */
#include "support/Picture.h"
#include "support/ScreenShots.h"

#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelContinue.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "foundation/core/ui/AbsController.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/shop/ShopInGameController.h"
#include "lobby/shop/ShopOneOptionElements.h"

#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The battle screen with the lobby's shops added.
class BattleShops : public screen_shots::ScreenShots {
protected:
    void SetUp() override {
        ScreenShots::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // before anything is built.
        if (IsSkipped()) return;
        BattleScreenTemplates::Register();
        RegisterLobbyTemplates();
        // Both template sets are registered by now; the screen's manager is fetched after it is
        // instantiated.
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        gui = &GUIManager::Instance();
        seconds(0.2f);
    }
    fs::path shoot(const std::string& name) { return ScreenShots::shoot("battle_shops", name); }

    GUIManager* gui = nullptr;
};

// The revive offer's gold shortfall opens the gold shop over it; a pack bought there pays, and
// closing the shop shows the offer again.
TEST_P(BattleShops, TheGoldShopOpensFromTheReviveOfferAndReturnsToIt) {
    PanelContinue& offer = *gui->panelContinue;
    offer.object().setActive(true);
    offer.Init(1);
    gui->ShopIAP(TAP_SHOP::CHEST_PACK);
    seconds(0.5f);
    engine::Object* shopObject = gui->shopController.get();
    ASSERT_NE(shopObject, nullptr);
    ASSERT_TRUE(shopObject->activeInHierarchy());
    ShopInGameViewer& viewer = *shopObject->getComponent<ShopInGameViewer>();
    // The request named CHEST_PACK, yet the shop opened in battle is expected to show its gold
    // tab.
    EXPECT_EQ(viewer.shownTab(), TAP_SHOP::COIN_PACK);
    testing_support::Picture picture(shoot("battle_shop"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);

    // The update takes a difference, so this brings the gems to exactly 20 from any balance. The
    // pack costs all 20 and pays 5000 gold.
    profile().UpdateGemNormal(20 - profile().dataPlayer().gem);
    const int gold = profile().dataPlayer().coin;
    viewer.lsGoldPacks[1]->btnBuy->press();
    EXPECT_EQ(profile().dataPlayer().coin, gold + 5000);
    EXPECT_EQ(profile().dataPlayer().gem, 0);

    // The offer is hidden by hand first; otherwise the last check would pass on an offer that had
    // merely stayed active.
    offer.object().setActive(false);
    shopObject->setActive(false);
    seconds(0.1f);
    EXPECT_TRUE(offer.object().activeSelf());
}

// The pause panel's replay opens the energy shop when energy is short; set up at each opening,
// a pack still buys once per tap.
TEST_P(BattleShops, TheEnergyShopBuysOncePerTapHoweverOftenItOpens) {
    AbsController* shop = gui->fuelController.get();
    ASSERT_NE(shop, nullptr);
    // Three openings here and one below run InitFirst four times on the same shop object.
    for (int opening = 0; opening < 3; ++opening) {
        shop->InitFirst();
        shop->object().setActive(true);
        seconds(0.1f);
        shop->object().setActive(false);
    }
    shop->InitFirst();
    shop->object().setActive(true);
    seconds(0.5f);
    testing_support::Picture picture(shoot("battle_energy"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    profile().UpdateGemNormal(100 - profile().dataPlayer().gem);
    const int fuel = profile().dataPlayer().fuel;
    FuelPackViewer& viewer = *shop->object().getComponent<FuelPackViewer>();
    viewer.listFuelExchangeElements[1]->btnBuy->press();
    // One purchase gives 50 energy for 10 of the 100 gems. If each of the four set-ups had left
    // its own handler on the button, one press would give 200 and leave 60 gems.
    EXPECT_EQ(profile().dataPlayer().fuel, fuel + 50);
    EXPECT_EQ(profile().dataPlayer().gem, 90);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleShops, screen_shots::kSizes, screen_shots::SizeName);

} // namespace
