/*
 * Opens the gold and energy shops from inside the battle screen, in a real window at three sizes,
 * and buys a pack in each. SetUp builds a new world with the SDL window as its platform and
 * renderer, then the templates, the profile data and the screen on top of it. Each test opens a
 * shop through the GUIManager, lets some game time pass, takes a screenshot and presses a buy
 * button, checking gems against what was bought. TearDown drops the world before the templates and
 * sprites.
 */
#include "support/FreshWorld.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"

#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelContinue.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/AbsController.h"
#include "foundation/save/DataController.h"
#include "foundation/save/FoundationTemplates.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/shop/ShopInGameController.h"
#include "lobby/shop/ShopOneOptionElements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

namespace ui = engine::ui;

// The battle screen with the lobby's shops added, in a window of the given size.
class BattleShops : public sdl_test::WindowFixture, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        sdl_test::WindowFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for here. The
        // world then stays empty, which TearDown's reset() accepts.
        if (IsSkipped()) return;
        world.emplace();
        // Sprites and theme are static and may still hold what an earlier test loaded.
        engine::Sprites::clear();
        ui::Theme::reload();
        const engine::Vec2 size = GetParam();
        width = static_cast<int>(size.x);
        height = static_cast<int>(size.y);
        auto window = engine::SdlWindow::open({"shops", width, height, false});
        // A fatal failure here ends SetUp, and GoogleTest then doesn't run the test body, which
        // would use a screen never built.
        ASSERT_TRUE(window);
        auto backend = engine::SdlRenderBackend::create(window);
        ASSERT_TRUE(backend);
        world->runtime->system<engine::RenderSystem>().setBackend(std::move(backend));
        world->runtime->setBackend(std::make_unique<engine::SdlPlatform>(window));
        RegisterFoundationTemplates();
        DataController::Build(engine::Object::create("DataController"));
        BattleScreenTemplates::Register();
        RegisterLobbyTemplates();
        ui::Canvas& back = ui::createCanvas("Backdrop");
        // Sorted far below the other canvases, so it fills what they leave open.
        back.setSortingOrder(-100);
        ui::createImage("Sky", back.object(), {}, {0.36f, 0.6f, 0.5f, 1.f}).rectTransform().stretchToParent();
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        gui = &GUIManager::Instance();
        seconds(0.2f);
    }
    void TearDown() override {
        world.reset();
        engine::Templates::clear();
        engine::Sprites::clear();
    }
    // Steps the game by fixed 0.05 second frames without waiting in real time; 0.2 comes to about
    // four frames.
    void seconds(float s) {
        for (float t = 0.f; t < s; t += 0.05f) world->runtime->stepFrame(0.05);
    }
    fs::path shoot(const std::string& name) {
        fs::create_directories("battle_shops");
        // The window size is part of the name, as in battle_shop_800x450.png, so the sizes don't
        // overwrite each other's pictures.
        fs::path file = fs::current_path() / "battle_shops" /
                        (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        bool saved = false;
        // Only queues the capture; the step that follows draws the frame and runs the callback.
        // The callback writes to a local variable, so it has to be done before this function
        // returns.
        world->runtime->system<engine::RenderSystem>().requestScreenshot(file.string(), 1, [&](bool ok) { saved = ok; });
        world->step();
        EXPECT_TRUE(saved) << file;
        return file;
    }
    UserProfileController& profile() { return DataController::Instance()->UserProfile(); }

    std::optional<testing_support::FreshWorld> world;
    GUIManager* gui = nullptr;
    int width = 0;
    int height = 0;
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
    // The shop was asked for the chest tab, yet in battle it shows the gold packs.
    EXPECT_EQ(viewer.shownTab(), TAP_SHOP::COIN_PACK);
    testing_support::Picture picture(shoot("battle_shop"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);

    // Leaves exactly 20 gems whatever was held before, so ending at 0 shows that the pack took 20.
    profile().UpdateGemNormal(20 - profile().dataPlayer().gem);
    const int gold = profile().dataPlayer().coin;
    viewer.lsGoldPacks[1]->btnBuy->press();
    EXPECT_EQ(profile().dataPlayer().coin, gold + 5000);
    EXPECT_EQ(profile().dataPlayer().gem, 0);

    // The offer is hidden by hand before the shop closes; if it is active afterwards, closing the
    // shop brought it back.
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
    // With the call after the loop, InitFirst() runs four times. If each run added another handler
    // to the button, one tap would buy four packs: 200 fuel for 40 gems instead of 50 for 10.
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
    // Enough gems for several packs at 10 each, so a repeated purchase would show up and not be
    // stopped by an empty purse.
    profile().UpdateGemNormal(100 - profile().dataPlayer().gem);
    const int fuel = profile().dataPlayer().fuel;
    FuelPackViewer& viewer = *shop->object().getComponent<FuelPackViewer>();
    viewer.listFuelExchangeElements[1]->btnBuy->press();
    EXPECT_EQ(profile().dataPlayer().fuel, fuel + 50);
    EXPECT_EQ(profile().dataPlayer().gem, 90);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleShops,
                         ::testing::Values(engine::Vec2{800.f, 450.f}, engine::Vec2{1280.f, 720.f},
                                           engine::Vec2{2400.f, 1080.f}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& tp) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names. The cast to int drops the decimals, giving 800x450 where the
                             // float would print as 800.000000.
                             return std::to_string(static_cast<int>(tp.param.x)) + "x" +
                                    std::to_string(static_cast<int>(tp.param.y));
                         });

} // namespace
