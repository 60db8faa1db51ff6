/*
 * Builds the daily shop's window in code and registers that builder under the template's path. The
 * header comes first, then one cell per slot record in record order, then the information popup,
 * and each widget is stored in a viewer or cell reference as it is made. Offer texts and pictures
 * start empty because the viewer fills them later from the current draw. The controller is added
 * last, once the viewer's references are set.
 */
#include "lobby/dailyshop/DailyShopTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/BackObj.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/upgrade/InfoUpgradeItem.h"
#include "lobby/dailyshop/AbsDailyShopElement.h"
#include "lobby/dailyshop/DailyShopController.h"
#include "lobby/dailyshop/DailyShopViewer.h"
#include "lobby/dailyshop/InfoEquipDailyShopController.h"
#include "lobby/dailyshop/InfoEquipDailyShopViewer.h"
#include "lobby/shop/ShopParts.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

constexpr Vec2 kWindow{1700.f, 920.f};
// The columns step by 330 + 30 = 360, so four cells take 3 * 360 + 330 = 1410 of the window's
// 1700. A wider cell or a fifth column has to be checked against that width.
constexpr Vec2 kCell{330.f, 330.f};

// Lays out one offer cell. The component type is a parameter so that equipment and other offers
// share the same layout, and it must have the fields of AbsDailyShopElement that are set here. The
// typed reference goes back to the caller, which can then add the parts that only its own kind
// has.
template <typename Cell>
Cell& BuildCell(engine::Object& body, Vec2 at) {
    Image& plate = createBox("Offer", body, kCell, Palette::kPanelLight, at);
    Cell& cell = plate.object().addComponent<Cell>();
    Image& frame = createBox("Frame", plate.object(), {170.f, 170.f}, Palette::kPanel, {0.f, 60.f});
    cell.i_Frame = &frame;
    Image& icon = createPicture(frame, {140.f, 140.f});
    icon.setPreserveAspect(true);
    cell.i_Icon = &icon;
    // Starts fully transparent. SetOffer gives the star a sprite only for slots that are not
    // equipment, so in an equipment cell it keeps this clear colour instead of showing a white
    // square.
    Image& star = createImage("Star", frame.object(), {60.f, 60.f}, Color{1.f, 1.f, 1.f, 0.f});
    place(star.rectTransform(), {-2.f, -2.f}, Anchor::kTopRight);
    cell.i_Star = &star;
    cell.txtAmount = &createText("Amount", plate.object(), {150.f, 50.f}, 40.f, "", Color::white(), {90.f, -40.f});
    // The button hands back its own label through the last argument. That label becomes the price
    // text, which is why the button is made with an empty caption.
    Text* price = nullptr;
    cell.btnClaim = &createTextButton("Buy", plate.object(), {260.f, 90.f}, ButtonRole::kGold, "", {20.f, -115.f},
                                      Anchor::kCenter, &price);
    cell.txtPrice = price;
    Image& currency = createImage("Currency", cell.btnClaim->object(), {56.f, 56.f}, Color{1.f, 1.f, 1.f, 0.f});
    place(currency.rectTransform(), {14.f, 0.f}, Anchor::kLeft);
    // The icon lies on the buy button, so it is kept out of hit testing and leaves the taps to the
    // button.
    currency.setRaycastTarget(false);
    cell.i_typeCurrency = &currency;
    // Placed at the buy button's height and larger than it, 310 x 96 against 260 x 90, so the
    // plate covers the whole button even though the button is shifted 20 to the right.
    Image& sold = createBox("Sold", plate.object(), {kCell.x - 20.f, 96.f}, Palette::kNeutral, {0.f, -115.f});
    createText("Caption", sold.object(), {kCell.x - 40.f, 60.f}, 42.f, "SOLD", Color::white());
    cell.go_Purchare1 = &sold.object();
    // As large as the frame, so it dims the frame and the icon together. It is stored apart from
    // the sold plate because the two have different parents.
    Image& shade = createBox("Shade", frame.object(), {170.f, 170.f}, Color{0.f, 0.f, 0.f, 0.45f});
    shade.setRaycastTarget(false);
    cell.go_Purchare2 = &shade.object();
    return cell;
}

// Builds the popup for one equipment piece. The viewer and the controller go on the same object
// because the controller's InitFirst looks for the viewer there. Showing and hiding are left to
// the shop viewer's OpenInfoEquipment and Refresh.
void BuildInfo(engine::Object& root, DailyShopViewer& shop) {
    engine::Object& popup = createUIObject("InfoEquip", root, {}).object();
    engine::Object& body = createWindow(popup, {900.f, 760.f}, "");
    InfoEquipDailyShopViewer& viewer = popup.addComponent<InfoEquipDailyShopViewer>();
    viewer.txtNameEquip = &createText("Name", body, {760.f, 70.f}, 50.f, "", Palette::kTitle, {0.f, 300.f});
    // A dark plate under the rarity's coloured name, so the name reads on it.
    Image& rarity = createBox("Rarity", body, {300.f, 60.f}, Palette::kPanelLight, {0.f, 225.f});
    viewer.txtRarity = &createText("RarityName", rarity.object(), {280.f, 50.f}, 38.f, "", Color::white());
    Image& frame = createImage("Frame", body, {200.f, 200.f});
    frame.rectTransform().setAnchoredPosition({-230.f, 30.f});
    viewer.frameEquip = &frame;
    Image& icon = createPicture(frame, {160.f, 160.f});
    icon.setPreserveAspect(true);
    viewer.imageEquip = &icon;
    viewer.txtLevel = &createText("Level", body, {240.f, 50.f}, 38.f, "", Color::white(), {-230.f, -110.f});
    // One row per stat that ShowStats fills. The type is the key the row is found by, and the name
    // serves as both object name and caption.
    const struct {
        TYPE_UPGRADE type;
        const char* name;
    } rows[] = {{TYPE_UPGRADE::HP, "HP"}, {TYPE_UPGRADE::DAMAGE, "DAMAGE"}, {TYPE_UPGRADE::DEFENSE, "DEFENSE"},
                {TYPE_UPGRADE::CRITICAL, "CRITICAL"}};
    // The rows step down by 80 and are 64 high, so they sit at 120, 40, -40 and -120 with gaps of
    // 16.
    float y = 120.f;
    for (const auto& row : rows) {
        Image& line = createBox(row.name, body, {440.f, 64.f}, Palette::kPanelLight, {170.f, y});
        createText("Stat", line.object(), {180.f, 56.f}, 36.f, row.name, Palette::kTitle, {-115.f, 0.f},
                   engine::TextAlign::MiddleLeft);
        InfoUpgradeItem& item = line.object().addComponent<InfoUpgradeItem>();
        item.txtParameter = &createText("Value", line.object(), {230.f, 56.f}, 36.f, "", Palette::kGood, {95.f, 0.f},
                                        engine::TextAlign::MiddleRight);
        viewer.infoUpgrade[row.type] = &item;
        y -= 80.f;
    }
    viewer.btnClose = &createTextButton("InfoClose", body, {300.f, 100.f}, ButtonRole::kPrimary, "OK", {0.f, -290.f});
    popup.addComponent<BackObj>().Init(*viewer.btnClose);
    // The shop viewer reaches the popup only through this reference; without it, its calls to open
    // or hide the popup do nothing.
    shop.infoEquipController = &popup.addComponent<InfoEquipDailyShopController>();
}

// Builds the whole shop under the root. The slot records must be loaded before this runs, since
// their number and types decide which cells are made.
void BuildDailyShop(engine::Object& root) {
    engine::Object& body = createWindow(root, kWindow, "DAILY SHOP");
    DailyShopViewer& viewer = root.addComponent<DailyShopViewer>();
    Image& clock = createBox("Clock", body, {420.f, 70.f}, Palette::kPanelLight, {40.f, -50.f}, Anchor::kTopLeft);
    createText("Caption", clock.object(), {160.f, 56.f}, 36.f, "NEW IN", Palette::kTitle, {-120.f, 0.f});
    viewer.txtTimeCountDown = &createText("CountDown", clock.object(), {220.f, 56.f}, 40.f, "", Color::white(), {80.f, 0.f});
    // The re-draw: its word, the gem and its price.
    Text* price = nullptr;
    viewer.btnRefresh = &createTextButton("Refresh", body, {420.f, 90.f}, ButtonRole::kGem, "", {-150.f, -50.f},
                                          Anchor::kTopRight, &price);
    engine::Object& refresh = viewer.btnRefresh->object();
    Text& word = createText("Word", refresh, {240.f, 60.f}, 36.f, "NEW ITEMS", Color::white(), {-75.f, 0.f});
    word.setRaycastTarget(false);
    Image& gem = createSpriteImage("Gem", refresh, {50.f, 50.f}, GameDatabase::Instance().dataResource.GetRewardIcon(REWARD::GEM));
    gem.setRaycastTarget(false);
    gem.rectTransform().setAnchoredPosition({90.f, 0.f});
    // The button's label becomes the price and is narrowed to share the button with the word and
    // the gem. Around the centre the word spans -195 to 45, the gem 65 to 115 and the price 115 to
    // 195, inside the button's half width of 210.
    price->rectTransform().setSizeDelta({80.f, 60.f});
    price->rectTransform().setAnchoredPosition({155.f, 0.f});
    viewer.txtPriceRefresh = price;
    const auto& slots = GameDatabase::Instance().dailyShopManager.GetAllDataDailyShop();
    const int perRow = 4;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        // Fills the grid row by row: slot 5 gets column 5 % 4 = 1 and row 5 / 4 = 1, which puts it
        // at y = 170 - 350 = -180.
        const Vec2 at{ShopParts::CellX(i % perRow, perRow, kCell.x + 30.f), 170.f - static_cast<float>(i / perRow) * (kCell.y + 20.f)};
        AbsDailyShopElement* cell = nullptr;
        // Only equipment has details to show, so only its cell gets the typed component and the
        // information button.
        if (slots[static_cast<std::size_t>(i)].typeShop == TYPE_DAILY_SHOP::EQUIPMENT) {
            EquipDailyShopElement& equip = BuildCell<EquipDailyShopElement>(body, at);
            equip.btnInfo = &createTextButton("Info", equip.object(), {80.f, 80.f}, ButtonRole::kNeutral, "i", {-10.f, -10.f},
                                              Anchor::kTopRight);
            cell = &equip;
        } else {
            cell = &BuildCell<AbsDailyShopElement>(body, at);
        }
        // Added on every pass, so a cell's position in the list equals its record's index. The
        // viewer's methods find cells by that index, so a skipped record would shift the offers
        // after it.
        viewer.listDailyShopElements.emplace_back(cell);
    }
    ShopParts::CloseWithBack(root, body);
    BuildInfo(root, viewer);
    // The flag is set before the root is activated, so it already holds when the panel becomes
    // active.
    root.addComponent<DailyShopController>().isPopUp = true;
    // The stack shows a panel as it is made.
    root.setActive(true);
}

} // namespace

namespace DailyShopTemplate {

// Must run before the shop is first requested by this path.
void Register() { engine::Templates::add(std::string(kDailyShop), BuildDailyShop); }

} // namespace DailyShopTemplate
