/*
 * Builds the forge's stone screens in code: the stone cells, the combine detail with its
 * catalogue, the owned-stone tab and the where-to-get popup. The builders create nodes and store
 * references to them in the cells, viewers and controllers that later fill or hide them; apart
 * from two close buttons, no tap is wired here. StoneFace and StoneGrid serve several screens, so
 * a change in them shows on each.
 */
#include "hero_screens/forge/StoneTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/EnumNames.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/forge/CombineController.h"
#include "hero_screens/forge/CombineDetailController.h"
#include "hero_screens/forge/CombineDetailViewer.h"
#include "hero_screens/forge/CombineViewer.h"
#include "hero_screens/forge/CraftDirectionController.h"
#include "hero_screens/forge/PanelGetMoreStone.h"
#include "hero_screens/forge/StoneCombineItem.h"
#include "hero_screens/forge/StoneController.h"
#include "hero_screens/forge/StoneInventoryItem.h"
#include "hero_screens/upgrade/UpgradeParts.h"

#include <string>

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

// Side of a square stone cell; the frame, the grid's cell size and the selection mark derive from
// it.
constexpr float kCell = 130.f;
constexpr float kFilter = 76.f;
// The order here is the left-to-right order of the filter buttons.
constexpr STONE_TYPE kColours[] = {STONE_TYPE::RED, STONE_TYPE::BLUE, STONE_TYPE::YELLOW,
                                   STONE_TYPE::GREEN, STONE_TYPE::WHITE, STONE_TYPE::PURPLE};

// A stone in its frame with its tier's star in the lower left corner.
ui::Image& StoneFace(engine::Object& parent, const std::string& name, float size, engine::Ref<ui::Image>& icon,
                     engine::Ref<ui::Image>& star) {
    // The parts scale with the frame: a 130 cell gets a picture of 93.6 and a star of 39.
    ui::Image& frame = ui::createSpriteImage(name, parent, {size, size}, "Sprites/UI/FrameEmpty");
    ui::Image& picture = ui::createPicture(frame, {size * 0.72f, size * 0.72f});
    picture.setRaycastTarget(false);
    icon = &picture;
    // No sprite is given yet, so the star starts fully transparent.
    ui::Image& mark = ui::createImage("Star", frame.object(), {size * 0.3f, size * 0.3f}, Color{1.f, 1.f, 1.f, 0.f});
    ui::place(mark.rectTransform(), {4.f, 4.f}, ui::Anchor::kBottomLeft);
    mark.setRaycastTarget(false);
    star = &mark;
    return frame;
}

// The cell component must already exist, since this only fills its references.
// StoneItem::InitFirst later wires btnStone, and StoneLook::Show sets the frame, icon and star.
void BuildCell(engine::Object& root, StoneItem& cell) {
    ui::rectTransformOf(root).setSizeDelta({kCell, kCell});
    ui::Image& frame = StoneFace(root, "Frame", kCell, cell.imageStone, cell.imageStar);
    cell.imageFrame = &frame;
    // The frame takes the tap for the whole cell; the icon, star, plate and text have their
    // raycasts off so they do not compete with it.
    frame.setRaycastTarget(true);
    cell.btnStone = &frame.object().addComponent<ui::Button>();
    ui::Image& plate = ui::createBox("Count", frame.object(), {64.f, 44.f}, Color{0.2f, 0.2f, 0.2f, 1.f}, {-2.f, 2.f},
                                     ui::Anchor::kBottomRight);
    plate.setRaycastTarget(false);
    cell.panelLevel = &plate;
    // A child of the plate, so hiding panelLevel takes the number with it.
    cell.txtLevel = &UpgradeParts::Label("Text", plate.object(), {60.f, 42.f}, 34.f, "", Color::black());
    cell.txtLevel->setRaycastTarget(false);
}

// A filter row: "ALL" and a button per colour showing the colour's tier-I stone.
void Filters(engine::Object& parent, CombineViewer& viewer, float width) {
    engine::Object& row = ui::createNode("Filters", parent, {width, kFilter}, {0.f, 0.f}, ui::Anchor::kTopLeft).object();
    viewer.spriteOn = std::string(UpgradeParts::kTabOn);
    viewer.spriteOff = std::string(UpgradeParts::kTabOff);
    viewer.colorIconOff = Color{0.75f, 0.78f, 0.85f, 1.f};
    viewer.btnFilterAll = &UpgradeParts::Button("All", row, {110.f, kFilter}, ui::ButtonRole::kNeutral, "ALL", {0.f, 0.f},
                                                ui::Anchor::kLeft);
    const StoneManager& stones = GameDatabase::Instance().stoneManager;
    // The ALL button is 110 wide, so 124 leaves a gap of 14; each colour then advances 86, giving
    // 124, 210, 296 and so on.
    float x = 124.f;
    for (STONE_TYPE colour : kColours) {
        ui::Image& face = ui::createSpriteImage(std::string(toString(colour)), row, {kFilter, kFilter},
                                                std::string(UpgradeParts::kTabOff));
        ui::place(face.rectTransform(), {x, 0.f}, ui::Anchor::kLeft);
        const Stone* tierI = stones.GetStoneByTypeAndRarity(colour, RARITY::COMMON);
        // If the table lacks the colour's tier-I stone, the button is still made, only without an
        // icon name.
        ui::Image& icon = ui::createSpriteImage("Icon", face.object(), {kFilter * 0.7f, kFilter * 0.7f}, tierI ? tierI->icon : "");
        icon.setRaycastTarget(false);
        viewer.btnStoneFilter[colour] = &face.object().addComponent<ui::Button>();
        x += kFilter + 10.f;
    }
}

// A stone list on `parent`'s whole area, its filters and grid `width` wide along its left side.
CombineViewer& StoneGrid(engine::Object& root, float width, std::string_view cellTemplate, int columns) {
    // The root's size must be set before this call, as the grid's height comes from it: the stone
    // tab's 790 leaves 790 - 76 - 10 = 704, and the catalogue's 240 leaves 154, little more than
    // one row of cells.
    const Vec2 size = ui::rectTransformOf(root).sizeDelta();
    CombineViewer& viewer = root.addComponent<CombineViewer>();
    Filters(root, viewer, width);
    viewer.transElementParent = &ui::createScrollGrid("Cells", root,
                                                      {{width, size.y - kFilter - 10.f}, {kCell, kCell}, columns, true, {14.f, 14.f}, 10.f},
                                                      {0.f, -kFilter - 10.f}, ui::Anchor::kTopLeft);
    // Only the template's name is stored; no cell is made here.
    viewer.stoneItemPrefab = std::string(cellTemplate);
    return viewer;
}

ui::Button& RouteButton(engine::Object& parent, const char* name, const char* caption, std::string_view role, Vec2 pos) {
    return UpgradeParts::Button(name, parent, {300.f, 90.f}, role, caption, pos, ui::Anchor::kTop);
}

} // namespace

namespace StoneTemplate {

void BuildInventoryCell(engine::Object& root, StoneInventoryItem& cell) {
    BuildCell(root, cell);
    // Ten larger than the cell, so a rim of 5 shows on each side of the frame.
    ui::Image& mark = ui::createBox("Selected", cell.imageFrame->object(), {kCell + 10.f, kCell + 10.f}, ui::Palette::kTitle);
    // First among the frame's children, so the icon, star and count plate are drawn over it.
    mark.transform().setSiblingIndex(0);
    mark.setRaycastTarget(false);
    mark.object().setActive(false);
    cell.iconSelected = &mark.object();
}

void BuildCatalogueCell(engine::Object& root, StoneCombineItem& cell) { BuildCell(root, cell); }

// Returns the detail's controller and hands the catalogue's back through the reference. The blocks
// stack down from the top: the pair takes 420, the combine button starts at 430, and the catalogue
// runs from 540 to 780 of the 800.
CombineDetailController& BuildCombineDetail(engine::Object& parent, CombineController*& catalogue) {
    engine::Object& root = ui::createNode("CombineDetail", parent, {760.f, 800.f}, {0.f, -100.f}, ui::Anchor::kTop).object();
    CombineDetailViewer& viewer = root.addComponent<CombineDetailViewer>();
    ui::Image& plate = ui::createBox("Pair", root, {760.f, 420.f}, ui::Palette::kPanelLight, {0.f, 0.f}, ui::Anchor::kTop);
    engine::Object& pair = plate.object();
    UpgradeParts::Label("Title", pair, {700.f, 50.f}, 40.f, "COMBINE 4 INTO 1", ui::Palette::kTitle, {0.f, 175.f});

    // Each side: its filled look and, before a stone is chosen, an empty frame.
    for (const bool low : {true, false}) {
        // The consumed stone goes on the left and the made one on the right; the conditionals
        // below pick the matching viewer fields, so one body builds both sides alike.
        const float x = low ? -200.f : 200.f;
        engine::Object& info = ui::createNode(low ? "Low" : "High", pair, {200.f, 240.f}, {x, 20.f}).object();
        StoneFace(info, "Stone", 160.f, low ? viewer.imageStoneLow : viewer.imageStoneHigh,
                  low ? viewer.imageStarStoneLow : viewer.imageStarStoneHigh)
            .rectTransform()
            .setAnchoredPosition({0.f, 30.f});
        (low ? viewer.panelInfoLow : viewer.panelInfoHigh) = &info;
        ui::Image& empty = ui::createSpriteImage(low ? "LowEmpty" : "HighEmpty", pair, {160.f, 160.f}, "Sprites/UI/FrameEmpty");
        // The filled face sits 30 up inside a node at 20, so 50 lays the empty frame exactly where
        // the stone will appear.
        empty.rectTransform().setAnchoredPosition({x, 50.f});
        (low ? viewer.panelDefaultLow : viewer.panelDefaultHigh) = &empty.object();
    }
    UpgradeParts::Label("Arrow", pair, {120.f, 80.f}, 64.f, ">>", ui::Palette::kTitle, {0.f, 50.f});
    // The loop above has set this, so it is not null here. The held count and the plus go inside
    // it and vanish with the low side's filled look.
    engine::Object& lowInfo = *viewer.panelInfoLow.get();
    viewer.txtStoneCurrent = &UpgradeParts::Label("Held", lowInfo, {200.f, 50.f}, 38.f, "", Color::white(), {0.f, -90.f});
    ui::Image& add = ui::createBox("Add", lowInfo, {64.f, 64.f}, ui::Palette::kGood, {80.f, 110.f});
    add.setRaycastTarget(true);
    viewer.btnAddStone = &add.object().addComponent<ui::Button>();
    UpgradeParts::Label("Plus", add.object(), {60.f, 60.f}, 50.f, "+", Color::black()).setRaycastTarget(false);
    viewer.go_AddStone = &add.object();

    viewer.btnDecreaseStone = &UpgradeParts::Button("Decrease", pair, {90.f, 80.f}, ui::ButtonRole::kNeutral, "-", {-120.f, 24.f},
                                                    ui::Anchor::kBottom);
    viewer.txtNumberStoneCombine = &UpgradeParts::Label("Number", pair, {120.f, 70.f}, 50.f, "1", Color::white(), {0.f, 0.f});
    // The number is 70 high against the buttons' 80, so it starts at 29 instead of 24 and shares
    // their middle at 64.
    ui::place(viewer.txtNumberStoneCombine->rectTransform(), {0.f, 29.f}, ui::Anchor::kBottom);
    viewer.btnIncreaseStone = &UpgradeParts::Button("Increase", pair, {90.f, 80.f}, ui::ButtonRole::kNeutral, "+", {120.f, 24.f},
                                                    ui::Anchor::kBottom);

    ui::Text* caption = nullptr;
    // The button's own caption stays empty because two rows are placed inside it: the word at 24,
    // and the coin with the price at -22.
    ui::Button& combine = ui::createTextButton("Combine", root, {320.f, 110.f}, ui::ButtonRole::kGold, "", {0.f, -430.f},
                                               ui::Anchor::kTop, &caption);
    UpgradeParts::Label("Caption", combine.object(), {300.f, 46.f}, 36.f, "COMBINE", Color::black(), {0.f, 24.f}).setRaycastTarget(false);
    ui::Image& coin = ui::createSpriteImage("Icon", combine.object(), {44.f, 44.f}, std::string(UpgradeParts::kGoldIcon));
    coin.setRaycastTarget(false);
    ui::place(coin.rectTransform(), {-50.f, -22.f}, ui::Anchor::kCenter);
    viewer.txtPriceToCombine = &UpgradeParts::Label("Price", combine.object(), {150.f, 46.f}, 36.f, "", Color::black(), {30.f, -22.f});
    viewer.txtPriceToCombine->setRaycastTarget(false);
    viewer.btnCombine = &combine;

    // The catalogue: a tap on a stone asks where to get it.
    engine::Object& shelf = ui::createNode("Catalogue", root, {760.f, 240.f}, {0.f, -540.f}, ui::Anchor::kTop).object();
    CombineViewer& list = StoneGrid(shelf, 760.f, HeroScreenTemplates::STONE_COMBINE_ITEM, 5);
    // The base controller serves here, without the held-stones test that StoneController adds for
    // the player's own list.
    catalogue = &list.object().addComponent<CombineController>();
    return root.addComponent<CombineDetailController>();
}

// The 1000 width holds the list's 620 on the left and the panel's 340 on the right, with 40
// between.
StoneController& BuildStones(engine::Object& parent) {
    engine::Object& root = ui::createNode("Stones", parent, {1000.f, 790.f}, {0.f, -100.f}, ui::Anchor::kTop).object();
    CombineViewer& viewer = StoneGrid(root, 620.f, HeroScreenTemplates::STONE_INVENTORY_ITEM, 4);
    StoneController& stones = root.addComponent<StoneController>();

    ui::Image& more = ui::createBox("GetMoreStone", root, {340.f, 520.f}, ui::Palette::kPanelLight, {0.f, 0.f}, ui::Anchor::kTopRight);
    viewer.panelGetMoreStone = &more.object();
    PanelGetMoreStone& panel = more.object().addComponent<PanelGetMoreStone>();
    UpgradeParts::Label("Title", more.object(), {320.f, 60.f}, 38.f, "GET MORE STONES", ui::Palette::kTitle, {0.f, 220.f});
    panel.btnOpenChests = &RouteButton(more.object(), "OpenChests", "CHESTS", ui::ButtonRole::kGem, {0.f, -90.f});
    panel.btnCollectNormal = &RouteButton(more.object(), "CollectNormal", "LEVELS", ui::ButtonRole::kPrimary, {0.f, -200.f});
    // The button gets a node of its own, which CheckCanGoDailyShop shows or hides whole; being
    // last in the stack, it leaves no hole when hidden.
    engine::Object& daily = ui::createNode("DailyShop", more.object(), {300.f, 90.f}, {0.f, -310.f}, ui::Anchor::kTop).object();
    panel.buttonDailyShop = &UpgradeParts::Button("Button", daily, {300.f, 90.f}, ui::ButtonRole::kGold, "DAILY SHOP");
    panel.goDailyShop = &daily;

    // Made after the list, so it lies over it, and it takes raycasts so that taps do not reach the
    // cells beneath.
    ui::Image& help = ui::createBox("Instruction", root, {620.f, 300.f}, Color{0.f, 0.f, 0.f, 0.85f}, {0.f, -200.f}, ui::Anchor::kTopLeft);
    help.setRaycastTarget(true);
    UpgradeParts::Label("Text", help.object(), {580.f, 180.f}, 36.f,
                        "Tap a stone, then combine 4 of it into 1 stone of the next tier.", Color::white(), {0.f, 40.f})
        .setBestFitSizes(34.f, 36.f);
    ui::Button& gotIt = UpgradeParts::Button("Close", help.object(), {220.f, 80.f}, ui::ButtonRole::kPrimary, "OK", {0.f, 20.f},
                                             ui::Anchor::kBottom);
    // The capture refers to the image component itself, not to a local of this function, so it
    // stays usable after the return.
    gotIt.onClick.add(&help.object(), [&help] { help.object().setActive(false); });
    help.object().setActive(false);
    stones.panelCombineInstruction = &help.object();
    return stones;
}

// Closing only deactivates the root, so the same popup can be shown again for another stone.
CraftDirectionController& BuildDirection(engine::Object& parent) {
    engine::Object& root = ui::createUIObject("CraftDirection", parent).object();
    engine::Object& body = ui::createWindow(root, {1000.f, 620.f}, "WHERE TO GET");
    CraftDirectionController& popup = root.addComponent<CraftDirectionController>();
    ui::Button& close = ui::createCloseButton("Close", body, 90.f);
    ui::place(ui::rectTransformOf(close.object()), {-20.f, -20.f}, ui::Anchor::kTopRight);
    close.onClick.add(&root, [&root] { root.setActive(false); });

    ui::Image& rarity = ui::createBox("Rarity", body, {220.f, 220.f}, ui::Palette::kPanelLight, {60.f, -130.f}, ui::Anchor::kTopLeft);
    popup.imageRarity = &rarity;
    // A 190 frame on the 220 plate leaves a rim of 15 in which the plate's colour shows.
    popup.imageFrame = &StoneFace(rarity.object(), "Frame", 190.f, popup.i_Stone, popup.imageStar);
    popup.txtNameStone = &UpgradeParts::Label("Name", body, {240.f, 50.f}, 38.f, "", Color::white());
    // The plate ends 350 down (130 + 220), so the name starts 20 below it; the tier line at 425
    // starts 5 under the name.
    ui::place(popup.txtNameStone->rectTransform(), {50.f, -370.f}, ui::Anchor::kTopLeft);
    popup.txtTypeStone = &UpgradeParts::Label("Tier", body, {240.f, 50.f}, 36.f, "", ui::Palette::kTitle);
    ui::place(popup.txtTypeStone->rectTransform(), {50.f, -425.f}, ui::Anchor::kTopLeft);

    engine::Object& routes = ui::createNode("Routes", body, {640.f, 560.f}, {-30.f, -130.f}, ui::Anchor::kTopRight).object();
    // A node of its own lets the combine route be hidden through goCombineStone, button and all.
    engine::Object& combine = ui::createNode("Combine", routes, {640.f, 90.f}, {0.f, 0.f}, ui::Anchor::kTop).object();
    popup.btnCombineStones = &UpgradeParts::Button("Button", combine, {620.f, 90.f}, ui::ButtonRole::kGold, "COMBINE STONES");
    popup.goCombineStone = &combine;
    // Buttons 300 wide centred at -160 and 160 leave 20 between them and span 620, the width of
    // the combine button above. The rows step by 110.
    popup.btnOpenChests = &RouteButton(routes, "OpenChests", "CHESTS", ui::ButtonRole::kGem, {-160.f, -110.f});
    popup.btnCollectNormal = &RouteButton(routes, "CollectNormal", "NORMAL", ui::ButtonRole::kPrimary, {160.f, -110.f});
    popup.btnCollectHard = &RouteButton(routes, "CollectHard", "HARD", ui::ButtonRole::kSecondary, {-160.f, -220.f});
    popup.btnCollectHell = &RouteButton(routes, "CollectHell", "HELL", ui::ButtonRole::kSecondary, {160.f, -220.f});
    popup.btnCollectEpic = &RouteButton(routes, "CollectEpic", "EPIC", ui::ButtonRole::kSecondary, {-160.f, -330.f});
    // Takes the last slot, right of EPIC, so hiding it moves no other button.
    engine::Object& daily = ui::createNode("DailyShop", routes, {300.f, 90.f}, {160.f, -330.f}, ui::Anchor::kTop).object();
    popup.buttonDailyShop = &UpgradeParts::Button("Button", daily, {300.f, 90.f}, ui::ButtonRole::kGold, "DAILY SHOP");
    popup.goDailyShop = &daily;
    return popup;
}

} // namespace StoneTemplate
