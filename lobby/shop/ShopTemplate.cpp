/*
 * Builds the lobby shop panel: a window with gold and gem counters, three tabs with their rows of
 * offers, and a popup that describes a chest. Register puts BuildShop in the template registry,
 * and BuildShop then assembles the panel on the root it is given. The order matters: the viewer
 * comes before the tabs and cells that are pushed into its lists, the chest popup before the chest
 * cells that point to it, and the controller after all of them. Offers are laid out from the
 * GameDatabase tables, and their titles, counts and prices stay blank until the cells are
 * initialised.
 */
#include "lobby/shop/ShopTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/shop/AbsShopButtonKey.h"
#include "lobby/shop/ShopChestInfo.h"
#include "lobby/shop/ShopController.h"
#include "lobby/shop/ShopParts.h"
#include "lobby/shop/ShopTwoOptionElements.h"
#include "lobby/shop/ShopViewer.h"
#include "lobby/shop/ToggleShop.h"
#include "lobby/widgets/LobbyWindow.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

constexpr Vec2 kWindow{1840.f, LobbyWindow::kMaxHeight};
constexpr Vec2 kOffer{400.f, 540.f};
// The rows of all three tabs are placed here, one on top of another, so only one should be visible
// at a time.
constexpr Vec2 kRowAt{0.f, -80.f};

// An offer's two buy options: each its count above and its gem price on the button.
template <typename Cell>
void Options(engine::Object& face, Cell& cell) {
    // Both options are built for every offer; AbsShopTwoOptionElement::Init later hides the second
    // button unless the offer has exactly two amounts. The centres at -95 and 95 leave a gap of 15
    // between the 175 wide buttons.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -95.f : 95.f;
        ui::Text* price = nullptr;
        // Index i ties a button to its price and its count, and it is also the number the cell
        // reports to the controller on a click.
        cell.btnBuy[static_cast<std::size_t>(i)] =
            &createTextButton("Buy", face, {175.f, 86.f}, ButtonRole::kGem, "", {x, -205.f}, Anchor::kCenter, &price);
        cell.txtPrices[static_cast<std::size_t>(i)] = price;
        cell.txtAmounts[static_cast<std::size_t>(i)] = &createText("Count", face, {175.f, 50.f}, 36.f, "", Color::white(), {x, -135.f});
    }
    cell.txtTitle = &createText("Title", face, {kOffer.x - 20.f, 60.f}, 38.f, "", Palette::kTitle, {0.f, 225.f});
}

ShopChestInfo& ChestInfo(engine::Object& root) {
    // Nothing here hides the popup; ShopChestElement::OnRefresh turns it off when a chest cell is
    // initialised.
    engine::Object& popup = ui::createUIObject("ShopChestInfo", root, {}).object();
    engine::Object& body = LobbyWindow::Create(popup, {900.f, 760.f}, "");
    ShopChestInfo& info = popup.addComponent<ShopChestInfo>();
    info.textBoxName = &createText("Name", body, {700.f, 80.f}, 52.f, "", Palette::kTitle, {0.f, 300.f});
    ui::RectTransform& look = createNode("Look", body, {240.f, 240.f}, {-200.f, 60.f});
    info.animBox = &look.object().addComponent<ui::SkeletonGraphic>();
    info.textCoin = &createText("Gold", body, {300.f, 60.f}, 44.f, "", Palette::kGold, {-200.f, -120.f});
    // Each entry pairs a rarity's name and colour with the addresses of the two references in info
    // that belong to it, so one loop can build the line and fill both. A wrong pairing would show
    // one rarity's share under another's name.
    const struct {
        const char* name;
        std::string_view colour;
        engine::Ref<engine::Object>* row;
        engine::Ref<ui::Text>* text;
    } rows[] = {{"Common", Palette::kTitle, &info.panelCommon, &info.textCommon},
                {"Rare", Palette::kRare, &info.panelRare, &info.textRare},
                {"Super rare", Palette::kSuperRare, &info.panelSRare, &info.textSRare},
                {"Epic", Palette::kEpic, &info.panelEpic, &info.textEpic}};
    // The lines run downwards 80 apart, at y = 150, 70, -10 and -90.
    float y = 150.f;
    for (const auto& row : rows) {
        engine::Object& line = createNode(row.name, body, {400.f, 60.f}, {200.f, y}).object();
        createText("Rarity", line, {220.f, 56.f}, 38.f, row.name, row.colour, {-90.f, 0.f});
        *row.text = &createText("Share", line, {160.f, 56.f}, 38.f, "", Color::white(), {120.f, 0.f});
        *row.row = &line;
        y -= 80.f;
    }
    ui::Button& close = ui::createCloseButton("Close", body, 90.f);
    place(*close.object().getComponent<ui::RectTransform>(), {-20.f, -20.f}, Anchor::kTopRight);
    // The button is handed to info without a click handler, unlike the one ShopParts::Close makes.
    info.buttonClose = &close;
    return info;
}

void Chests(engine::Object& row, ShopViewer& viewer, ShopChestInfo& info) {
    const auto& offers = GameDatabase::Instance().shopChestManager.GetAllChest();
    const int count = static_cast<int>(offers.size());
    for (int i = 0; i < count; ++i) {
        // The step is 400 + 36 = 436, so four offers span 3 * 436 + 400 = 1708 and fit the 1760
        // wide row; five would not.
        ui::Image& face = createBox("Offer", row, kOffer, Palette::kPanelLight, {ShopParts::CellX(i, count, kOffer.x + 36.f), 0.f});
        auto& cell = face.object().addComponent<Quillor::Shop::ShopChestElement>();
        ui::RectTransform& look = createNode("Chest", face.object(), {220.f, 220.f}, {0.f, 50.f});
        cell.aniChest = &look.object().addComponent<ui::SkeletonGraphic>();
        // This small box, and not the chest picture, opens the chest information: its button
        // becomes buttonChest, which the cell wires to ShowChestInfo.
        ui::Image& about = createBox("Info", face.object(), {64.f, 64.f}, Palette::kNeutral, {150.f, 150.f});
        about.setRaycastTarget(true);
        createText("i", about.object(), {64.f, 64.f}, 44.f, "i", Color::white());
        cell.buttonChest = &about.object().addComponent<ui::Button>();
        // All chest cells share the one popup, which is given the tapped cell's chest each time it
        // is shown.
        cell.chestInfo = &info;
        Options(face.object(), cell);
        // The key button and its count take the exact place of the second buy option, at x = 95.
        // They overlap it unless the offer has a single amount, in which case Init hides the
        // second buy button.
        if (offers[static_cast<std::size_t>(i)].ID == static_cast<int>(ID_CHEST::MAGICAL_CHEST)) {
            auto& key = face.object().addComponent<AbsShopButtonKey>();
            ui::Text* caption = nullptr;
            key.buttonKey = &createTextButton("Keys", face.object(), {175.f, 86.f}, ButtonRole::kGold, "KEYS", {95.f, -205.f},
                                        Anchor::kCenter, &caption);
            key.textKey = &createText("Have", face.object(), {175.f, 50.f}, 36.f, "", Color::white(), {95.f, -135.f});
            key.chestElement = &cell;
        }
        viewer.lsChestPacks.push_back(&cell);
    }
}

void Potions(engine::Object& row, ShopViewer& viewer) {
    const auto& packs = GameDatabase::Instance().shopItemManager.GetAllItem();
    const int count = static_cast<int>(packs.size());
    const auto icon = [](ITEM_TYPE type) {
        // HP and ATTACK have icons of their own; any other type falls through to the armour icon.
        const REWARD reward = type == ITEM_TYPE::HP ? REWARD::HEALTH_UP : type == ITEM_TYPE::ATTACK ? REWARD::DAMAGE_UP : REWARD::ARMOR_UP;
        return GameDatabase::Instance().dataResource.GetRewardIcon(reward);
    };
    for (int i = 0; i < count; ++i) {
        const ShopItem& pack = packs[static_cast<std::size_t>(i)];
        ui::Image& face = createBox("Potion", row, kOffer, Palette::kPanelLight, {ShopParts::CellX(i, count, kOffer.x + 60.f), 0.f});
        auto& cell = face.object().addComponent<Quillor::Shop::ShopItemElement>();
        // Set before the cell's Init, which reads the owned amount for this type; left out, each
        // cell would count HP potions.
        cell.itemType = pack.itemType;
        ui::Image& picture = ui::createSpriteImage("Icon", face.object(), {150.f, 150.f}, icon(pack.itemType));
        picture.rectTransform().setAnchoredPosition({0.f, 70.f});
        picture.setRaycastTarget(true);
        cell.buttonItem = &picture.object().addComponent<ui::Button>();
        cell.textAmount = &createText("Owned", face.object(), {300.f, 56.f}, 40.f, "0", Color::white(), {0.f, -40.f});
        // The description lies over the picture, at the same {0, 70}, and starts hidden. A tap on
        // the picture shows it, through the handler that ShopItemElement::Init adds.
        ui::Image& about = createBox("About", face.object(), {360.f, 100.f}, Palette::kPanel, {0.f, 70.f});
        createText("Text", about.object(), {340.f, 90.f}, 34.f, pack.Name, Color::white());
        about.object().setActive(false);
        cell.panelInfo = &about.object();
        Options(face.object(), cell);
        viewer.lsItemPacks.push_back(&cell);
    }
}

void BuildShop(engine::Object& root) {
    engine::Object& body = LobbyWindow::Create(root, kWindow, "");
    ShopViewer& viewer = root.addComponent<ShopViewer>();
    ShopParts::Counter(body, REWARD::GOLD, USER_DATA_SIMPLE::COIN, Palette::kGold, {40.f, -40.f}, nullptr);
    ShopParts::Counter(body, REWARD::GEM, USER_DATA_SIMPLE::GEM, Palette::kGem, {320.f, -40.f}, nullptr);
    ShopChestInfo& info = ChestInfo(root);
    // Each call makes a tab, then fills the row that the tab shows. The tabs enter lsToggles in
    // the order chests, potions, gold; their centres are 280 apart and their faces 260 wide, which
    // leaves gaps of 20.
    Chests(*ShopParts::Tab(body, viewer, TAP_SHOP::CHEST_PACK, "CHESTS", -100.f, kRowAt).goPack, viewer, info);
    Potions(*ShopParts::Tab(body, viewer, TAP_SHOP::ITEM_PACK, "POTIONS", 180.f, kRowAt).goPack, viewer);
    ShopParts::GoldCells(*ShopParts::Tab(body, viewer, TAP_SHOP::COIN_PACK, "GOLD", 460.f, kRowAt).goPack, viewer);
    ShopParts::CloseWithBack(root, body);
    // Added last, so that the viewer's lists are complete by the time the controller exists.
    root.addComponent<ShopController>();
    // Shown as the panel stack makes it: a panel that is not active has closed.
    root.setActive(true);
}

} // namespace

namespace ShopTemplate {

// Has to run before the shop is first requested under this name.
void Register() { engine::Templates::add(std::string(kShop), BuildShop); }

} // namespace ShopTemplate
