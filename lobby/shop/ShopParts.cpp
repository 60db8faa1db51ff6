/*
 * Builds currency counters, tabs, pack cells and close buttons beneath objects that the caller
 * supplies. The cells come from the pack tables in GameDatabase, one for each entry and in table
 * order, so those tables must be loaded before the builders run. Each tab and cell is pushed into
 * a list of the viewer, which is how later code reaches it. The builders create objects and store
 * references, and leave most of the cell captions empty for the cells to fill when they are
 * initialised.
 */
#include "lobby/shop/ShopParts.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/core/ui/BackObj.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/counters/SimpleDataUIShowNormal.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackViewer.h"
#include "lobby/shop/ShopOneOptionElements.h"
#include "lobby/shop/ShopViewer.h"
#include "lobby/shop/ToggleShop.h"

namespace ShopParts {

namespace {

using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;
using ShopParts::kCell;

// The free cell's parts: its countdown and its claim and waiting buttons.
template <typename Cell>
void VideoParts(engine::Object& face, Cell& cell) {
    // The claim and waiting buttons share one position, {0, -150}, so only one of them should show
    // at a time. The free gold cell passes both, with the countdown, to FreeVideoWait::Show.
    cell.txtTimeCountDown = &createText("Wait", face, {kCell.x - 20.f, 50.f}, 34.f, "", engine::Color::white(), {0.f, -70.f});
    cell.btnBuy = &createTextButton("Watch", face, {240.f, 90.f}, ButtonRole::kVideo, "FREE", {0.f, -150.f});
    cell.btnCantClaim = &createTextButton("Wait", face, {240.f, 90.f}, ButtonRole::kNeutral, "WAIT", {0.f, -150.f});
}

// A paid cell's buy button; returns its price caption.
ui::Text* BuyButton(engine::Object& face, engine::Ref<ui::Button>& button) {
    ui::Text* price = nullptr;
    // The price is the button's own caption, which createTextButton hands back through its last
    // argument.
    button = &createTextButton("Buy", face, {240.f, 90.f}, ButtonRole::kGem, "", {0.f, -150.f}, Anchor::kCenter, &price);
    return price;
}

// The amount reference is a separate argument because the cells name that field differently:
// txtAmount on gold cells, txtAmoutReward on energy cells.
template <typename Cell>
void Texts(engine::Object& face, Cell& cell, engine::Ref<ui::Text>& amount, std::string_view colour) {
    cell.txtTitle = &createText("Title", face, {kCell.x - 20.f, 60.f}, 34.f, "", Palette::kTitle, {0.f, 160.f});
    amount = &createText("Amount", face, {kCell.x - 20.f, 70.f}, 48.f, "", colour, {0.f, 20.f});
}

} // namespace

// Offsets are measured from the middle index, which centres the row on x = 0. With a width of 314,
// three cells land at -314, 0 and 314, and four at -471, -157, 157 and 471; the float division
// keeps the half step that an even count needs.
float CellX(int i, int count, float width) { return (static_cast<float>(i) - static_cast<float>(count - 1) / 2.f) * width; }

engine::Object& Counter(engine::Object& body, REWARD reward, USER_DATA_SIMPLE kind, std::string_view colour, Vec2 pos,
                        std::vector<engine::Ref<SimpleDataUIShow>>* counters) {
    ui::Image& plate = createBox(toString(kind), body, {260.f, 70.f}, Palette::kPanelLight, pos, Anchor::kTopLeft);
    const std::string& icon = GameDatabase::Instance().dataResource.GetRewardIcon(reward);
    ui::createSpriteImage("Icon", plate.object(), {56.f, 56.f}, icon).rectTransform().setAnchoredPosition({-90.f, 0.f});
    ui::Text& text = createText("Value", plate.object(), {170.f, 60.f}, 40.f, "0", colour, {30.f, 0.f}, engine::TextAlign::MiddleLeft);
    SimpleDataUIShowNormal& counter = text.object().addComponent<SimpleDataUIShowNormal>();
    // The kind is set before Init so that the counter knows its currency when it initialises.
    counter.typeShow = kind;
    counter.Init(GameDatabase::Instance());
    // A caller that keeps no list of counters passes null.
    if (counters) counters->push_back(&counter);
    return plate.object();
}

ToggleShop& Tab(engine::Object& body, ShopViewer& viewer, TAP_SHOP tap, const char* title, float x, Vec2 rowAt) {
    ui::Image& face = createBox(title, body, {260.f, 80.f}, Palette::kPanelLight, {x, -70.f}, Anchor::kTop);
    // The toggle added below has to receive taps, so its face is made a raycast target.
    face.setRaycastTarget(true);
    ToggleShop& tab = face.object().addComponent<ToggleShop>();
    tab.tapShop = tap;
    tab.btnTap = &face.object().addComponent<ui::Toggle>();
    tab.colorOn = ui::Theme::get().colour(Palette::kTitle);
    tab.colorOff = engine::Color::white();
    tab.textTitle = &createText("Title", face.object(), {240.f, 64.f}, 40.f, title, engine::Color::white());
    // The row is a child of the body and not of the tab's face, so the tab stays in view when its
    // row is hidden. For the title "GOLD" the node is named "GOLDPacks".
    tab.goPack = &createNode(std::string(title) + "Packs", body, {1760.f, 560.f}, rowAt).object();
    viewer.lsToggles.push_back(&tab);
    return tab;
}

void GoldCells(engine::Object& row, ShopViewer& viewer) {
    const auto& packs = GameDatabase::Instance().shopGoldManager.GetAllGold();
    const int count = static_cast<int>(packs.size());
    for (int i = 0; i < count; ++i) {
        // The step is 290 + 24 = 314, so five cells span 4 * 314 + 290 = 1546 and fit the 1760
        // wide row that Tab makes; six would span 1860.
        ui::Image& face = createBox("Cell", row, kCell, Palette::kPanelLight, {CellX(i, count, kCell.x + 24.f), 0.f});
        // Held as the base type so that paid and free cells share the caption code below and enter
        // one list in pack order.
        Quillor::Shop::AbsShopOneOptionElement* cell = nullptr;
        if (packs[static_cast<std::size_t>(i)].Price == 0) {
            auto& video = face.object().addComponent<Quillor::Shop::ShopGoldFreeElement>();
            VideoParts(face.object(), video);
            // Kept out of VideoParts because the free energy cell, which uses that function too,
            // is given no such caption.
            video.txtTimeWatch = &createText("Uses", face.object(), {kCell.x - 20.f, 50.f}, 34.f, "", engine::Color::white(), {0.f, 100.f});
            cell = &video;
        } else {
            auto& gold = face.object().addComponent<Quillor::Shop::ShopGoldElement>();
            gold.txPrice = BuyButton(face.object(), gold.btnBuy);
            cell = &gold;
        }
        Texts(face.object(), *cell, cell->txtAmount, Palette::kGold);
        viewer.lsGoldPacks.push_back(cell);
    }
}

void FuelPacks(engine::Object& body, FuelPackViewer& viewer, Vec2 pos) {
    engine::Object& row = createNode("Packs", body, {1560.f, kCell.y}, pos).object();
    const auto& packs = GameDatabase::Instance().shopFuelManager.GetAllFuel();
    const int count = static_cast<int>(packs.size());
    for (int i = 0; i < count; ++i) {
        // The step is 290 + 60 = 350, so four cells span 1340 and fit the 1560 wide row; five
        // would span 1690.
        ui::Image& face = createBox("Cell", row, kCell, Palette::kPanelLight, {CellX(i, count, kCell.x + 60.f), 0.f});
        // Here the paid cell is the base class itself and the free cell derives from it, unlike
        // the gold cells, which both derive from an abstract one.
        FuelExchangeElement* cell = nullptr;
        if (packs[static_cast<std::size_t>(i)].Price == 0) {
            auto& video = face.object().addComponent<FuelExchangeFreeElement>();
            VideoParts(face.object(), video);
            cell = &video;
        } else {
            cell = &face.object().addComponent<FuelExchangeElement>();
            cell->txtGemBuy = BuyButton(face.object(), cell->btnBuy);
        }
        Texts(face.object(), *cell, cell->txtAmoutReward, Palette::kGood);
        cell->tranReward = &face.object();
        viewer.listFuelExchangeElements.push_back(cell);
    }
}

ui::Button& Close(engine::Object& panel, engine::Object& body) {
    ui::Button& close = ui::createCloseButton("Close", body, 90.f);
    place(*close.object().getComponent<ui::RectTransform>(), {-20.f, -20.f}, Anchor::kTopRight);
    // The handler holds a Ref and not the raw pointer, so a click does nothing if the panel is
    // gone. The panel is hidden, not destroyed, and keeps its cells for the next opening.
    engine::Ref<engine::Object> target(&panel);
    close.onClick.add(&close, [target] {
        if (engine::Object* p = target.get()) p->setActive(false);
    });
    return close;
}

ui::Button& CloseWithBack(engine::Object& panel, engine::Object& body) {
    ui::Button& close = Close(panel, body);
    // BackObj is handed the button that Close has just made, so Close has to run first.
    panel.addComponent<BackObj>().Init(close);
    return close;
}

} // namespace ShopParts
