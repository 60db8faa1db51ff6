/*
 * Adds two popups, a gold shop and an energy shop, beneath each direct child of the battle screen
 * that carries a GUIManager. Each builder makes a panel, fills a window in it with counters and
 * cells from ShopParts, and puts the viewer and the controller on that same panel. The viewer is
 * filled before the controller is added, and the manager is given its reference last, when the
 * popup is fully wired.
 */
#include "lobby/shop/ShopInGameTemplate.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelContinue.h"
#include "engine/core/Object.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "lobby/fuel/FuelPackInGameController.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/shop/ShopInGameController.h"
#include "lobby/shop/ShopParts.h"
#include "lobby/shop/ToggleShop.h"

namespace {

using namespace engine::ui;
namespace ui = engine::ui;

constexpr engine::Vec2 kWindow{1640.f, 860.f};

void BuildShop(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = ui::createUIObject("ShopInGame", root, {}).object();
    engine::Object& body = createWindow(panel, kWindow, "GOLD SHOP");
    ShopInGameViewer& viewer = panel.addComponent<ShopInGameViewer>();
    // Passing listUIShow makes Counter register both counters with the viewer, gold first and gem
    // second.
    viewer.transCoin = &ShopParts::Counter(body, REWARD::GOLD, USER_DATA_SIMPLE::COIN, Palette::kGold, {60.f, -40.f}, &viewer.listUIShow);
    viewer.transGem = &ShopParts::Counter(body, REWARD::GEM, USER_DATA_SIMPLE::GEM, Palette::kGem, {340.f, -40.f}, &viewer.listUIShow);
    ShopParts::GoldCells(*ShopParts::Tab(body, viewer, TAP_SHOP::COIN_PACK, "GOLD", 0.f, {0.f, -60.f}).goPack, viewer);
    ShopParts::Close(panel, body);
    ShopInGameController& shop = panel.addComponent<ShopInGameController>();
    shop.isPopUp = true;
    // Hiding the popup brings the revive panel back if there is one; the manager is looked up at
    // that moment, not captured.
    shop.delegateOnPopUpHide.add(&shop, [] {
        if (PanelContinue* revive = GUIManager::Instance().panelContinue.get()) revive->object().setActive(true);
    });
    gui.shopController = &panel;
}

void BuildFuelShop(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = ui::createUIObject("FuelPackInGame", root, {}).object();
    engine::Object& body = createWindow(panel, kWindow, "ENERGY");
    FuelPackViewer& viewer = panel.addComponent<FuelPackViewer>();
    engine::Object& energy = ShopParts::Counter(body, REWARD::FUEL, USER_DATA_SIMPLE::FUEL, engine::Color::white(), {60.f, -40.f}, nullptr);
    ShopParts::FuelPacks(body, viewer, {0.f, -40.f});
    ShopParts::Close(panel, body);
    FuelPackInGameController& shop = panel.addComponent<FuelPackInGameController>();
    shop.isPopUp = true;
    // Counter returns the plate, but the counter component sits on the plate's text child, so it
    // is searched for below the plate.
    shop.upperPanel = energy.getComponentInChildren<SimpleDataUIShow>();
    shop.transFuel = &energy;
    gui.fuelController = &shop;
}

} // namespace

namespace ShopInGameTemplate {

void AddToBattleScreen(engine::Object& battleScreen) {
    // The panels are added beneath the child and not beneath battleScreen, so the list being
    // walked does not grow.
    for (const auto& child : battleScreen.children()) {
        GUIManager* gui = child->getComponent<GUIManager>();
        if (!gui) continue;
        BuildShop(*child, *gui);
        BuildFuelShop(*child, *gui);
    }
}

} // namespace ShopInGameTemplate
