#include "lobby/shop/ShopInGameTemplate.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/templates/BattleUiKit.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/counters/SimpleDataUIShowNormal.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackInGameController.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/shop/ShopInGameController.h"
#include "lobby/shop/ShopOneOptionElements.h"
#include "lobby/shop/ToggleShop.h"

namespace {

using engine::Vec2;
using namespace BattleUiKit;
namespace ui = engine::ui;

constexpr Vec2 kWindow{1640.f, 860.f};
constexpr Vec2 kCell{290.f, 420.f};

// A counter of the battle popup's top bar; returns where its currency lands.
engine::Object& Counter(engine::Object& body, REWARD reward, USER_DATA_SIMPLE kind, std::string_view colour, Vec2 pos,
                        std::vector<engine::Ref<SimpleDataUIShow>>* counters) {
    ui::Image& plate = Box(toString(kind), body, {260.f, 70.f}, Colors::kPanelLight, pos, Anchor::kTopLeft);
    const std::string& icon = GameDatabase::Instance().dataResource.GetRewardIcon(reward);
    ui::createSpriteImage("Icon", plate.object(), {56.f, 56.f}, icon).rectTransform().setAnchoredPosition({-90.f, 0.f});
    ui::Text& text = Label("Value", plate.object(), {170.f, 60.f}, 40.f, "0", colour, {30.f, 0.f}, engine::TextAlign::MiddleLeft);
    SimpleDataUIShowNormal& counter = text.object().addComponent<SimpleDataUIShowNormal>();
    counter.typeShow = kind;
    if (counters) counters->push_back(&counter);
    return plate.object();
}

ui::Button& Close(engine::Object& panel, engine::Object& body) {
    ui::Button& close = ui::createCloseButton("Close", body, 90.f);
    Place(*close.object().getComponent<ui::RectTransform>(), {-20.f, -20.f}, Anchor::kTopRight);
    engine::Ref<engine::Object> target(&panel);
    close.onClick.add(&close, [target] {
        if (engine::Object* p = target.get()) p->setActive(false);
    });
    return close;
}

void BuildShop(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = ui::createUIObject("ShopInGame", root, {}).object();
    engine::Object& body = Window(panel, kWindow, "GOLD SHOP");
    ShopInGameViewer& viewer = panel.addComponent<ShopInGameViewer>();
    viewer.transCoin = &Counter(body, REWARD::GOLD, USER_DATA_SIMPLE::COIN, Colors::kGold, {60.f, -40.f}, &viewer.listUIShow);
    viewer.transGem = &Counter(body, REWARD::GEM, USER_DATA_SIMPLE::GEM, Colors::kGem, {340.f, -40.f}, &viewer.listUIShow);
    engine::Object& tabObject = ui::createUIObject("TabGold", body, {10.f, 10.f}).object();
    ToggleShop& tab = tabObject.addComponent<ToggleShop>();
    tab.tapShop = TAP_SHOP::COIN_PACK;
    tab.btnTap = &tabObject.addComponent<ui::Toggle>();
    engine::Object& row = Node("GoldPacks", body, {kWindow.x - 80.f, kCell.y}, {0.f, -40.f}).object();
    tab.goPack = &row;
    viewer.lsToggles.push_back(&tab);
    const auto& packs = GameDatabase::Instance().shopGoldManager.GetAllGold();
    const int count = static_cast<int>(packs.size());
    for (int i = 0; i < count; ++i) {
        const bool free = packs[static_cast<std::size_t>(i)].Price == 0;
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) * (kCell.x + 24.f);
        ui::Image& face = Box("Cell", row, kCell, Colors::kPanelLight, {x, 0.f});
        Quillor::Shop::AbsShopOneOptionElement* cell = nullptr;
        if (free) {
            auto& video = face.object().addComponent<Quillor::Shop::ShopGoldFreeElement>();
            video.txtTimeCountDown = &Label("Wait", face.object(), {kCell.x - 20.f, 50.f}, 34.f, "", engine::Color::white(), {0.f, -70.f});
            video.txtTimeWatch = &Label("Uses", face.object(), {kCell.x - 20.f, 50.f}, 34.f, "", engine::Color::white(), {0.f, 100.f});
            video.btnBuy = &TextButton("Watch", face.object(), {240.f, 90.f}, Role::kVideo, "FREE", {0.f, -150.f});
            video.btnCantClaim = &TextButton("Wait", face.object(), {240.f, 90.f}, Role::kNeutral, "WAIT", {0.f, -150.f});
            cell = &video;
        } else {
            auto& gold = face.object().addComponent<Quillor::Shop::ShopGoldElement>();
            ui::Text* price = nullptr;
            gold.btnBuy = &TextButton("Buy", face.object(), {240.f, 90.f}, Role::kGem, "", {0.f, -150.f}, Anchor::kCenter, &price);
            gold.txPrice = price;
            cell = &gold;
        }
        cell->txtTitle = &Label("Title", face.object(), {kCell.x - 20.f, 60.f}, 34.f, "", Colors::kTitle, {0.f, 160.f});
        cell->txtAmount = &Label("Amount", face.object(), {kCell.x - 20.f, 70.f}, 48.f, "", Colors::kGold, {0.f, 20.f});
        viewer.lsGoldPacks.push_back(cell);
    }
    Close(panel, body);
    ShopInGameController& shop = panel.addComponent<ShopInGameController>();
    shop.isPopUp = true;
    shop.delegateOnPopUpHide.add(&shop, [] {
        if (PanelContinue* revive = GUIManager::Instance().panelContinue.get()) revive->object().setActive(true);
    });
    gui.shopController = &panel;
}

void BuildFuelShop(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = ui::createUIObject("FuelPackInGame", root, {}).object();
    engine::Object& body = Window(panel, kWindow, "ENERGY");
    FuelPackViewer& viewer = panel.addComponent<FuelPackViewer>();
    engine::Object& energy = Counter(body, REWARD::FUEL, USER_DATA_SIMPLE::FUEL, Colors::kGood, {60.f, -40.f}, nullptr);
    engine::Object& row = Node("Packs", body, {kWindow.x - 80.f, kCell.y}, {0.f, -40.f}).object();
    const auto& packs = GameDatabase::Instance().shopFuelManager.GetAllFuel();
    const int count = static_cast<int>(packs.size());
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) * (kCell.x + 60.f);
        ui::Image& face = Box("Cell", row, kCell, Colors::kPanelLight, {x, 0.f});
        FuelExchangeElement* cell = nullptr;
        if (packs[static_cast<std::size_t>(i)].Price == 0) {
            auto& video = face.object().addComponent<FuelExchangeFreeElement>();
            video.txtTimeCountDown = &Label("Wait", face.object(), {kCell.x - 20.f, 50.f}, 34.f, "", engine::Color::white(), {0.f, -70.f});
            video.btnBuy = &TextButton("Watch", face.object(), {240.f, 90.f}, Role::kVideo, "FREE", {0.f, -150.f});
            video.btnCantClaim = &TextButton("Wait", face.object(), {240.f, 90.f}, Role::kNeutral, "WAIT", {0.f, -150.f});
            cell = &video;
        } else {
            cell = &face.object().addComponent<FuelExchangeElement>();
            ui::Text* price = nullptr;
            cell->btnBuy = &TextButton("Buy", face.object(), {240.f, 90.f}, Role::kGem, "", {0.f, -150.f}, Anchor::kCenter, &price);
            cell->txtGemBuy = price;
        }
        cell->txtTitle = &Label("Title", face.object(), {kCell.x - 20.f, 60.f}, 34.f, "", Colors::kTitle, {0.f, 160.f});
        cell->txtAmoutReward = &Label("Amount", face.object(), {kCell.x - 20.f, 70.f}, 48.f, "", Colors::kGood, {0.f, 20.f});
        cell->tranReward = &face.object();
        viewer.listFuelExchangeElements.push_back(cell);
    }
    Close(panel, body);
    FuelPackInGameController& shop = panel.addComponent<FuelPackInGameController>();
    shop.isPopUp = true;
    shop.upperPanel = energy.getComponentInChildren<SimpleDataUIShow>();
    shop.transFuel = &energy;
    gui.fuelController = &shop;
}

} // namespace

namespace ShopInGameTemplate {

void AddToBattleScreen(engine::Object& battleScreen) {
    for (const auto& child : battleScreen.children()) {
        GUIManager* gui = child->getComponent<GUIManager>();
        if (!gui) continue;
        BuildShop(*child, *gui);
        BuildFuelShop(*child, *gui);
    }
}

} // namespace ShopInGameTemplate
