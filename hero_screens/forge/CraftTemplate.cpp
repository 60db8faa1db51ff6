/*
 * Builds the forge screen and two kinds of cell out of UI objects, and hands the parts to the
 * controllers and viewers that run them. Build lays out two columns under a hub controller, each
 * with a tab bar over its panels, and adds the popups afterwards. Bar, Detail and OwnedDetail each
 * build one block and return its component for Build to connect. Positions are offsets from the
 * named anchor with y growing upward, so items hung from the top have a negative y.
 */
#include "hero_screens/forge/CraftTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/ui/AbsNotify.h"
#include "foundation/core/ui/ScaleToFit.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/equipment/EquipItemTemplate.h"
#include "hero_screens/equipment/EquipmentTemplate.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/equipment/PanelDetailEquipViewer.h"
#include "hero_screens/forge/CombineController.h"
#include "hero_screens/forge/CombineDetailController.h"
#include "hero_screens/forge/CraftController.h"
#include "hero_screens/forge/CraftDirectionController.h"
#include "hero_screens/forge/CraftEquipmentController.h"
#include "hero_screens/forge/EquipAndStoneToggleManager.h"
#include "hero_screens/forge/StoneController.h"
#include "hero_screens/forge/StoneTemplate.h"
#include "hero_screens/forge/StoneToggle.h"
#include "hero_screens/forge/ToggleItem.h"
#include "hero_screens/forge/ToggleManager.h"
#include "hero_screens/forge/CraftDetailController.h"
#include "hero_screens/forge/CraftDetailViewer.h"
#include "hero_screens/forge/CraftFilterController.h"
#include "hero_screens/forge/CraftProcessing.h"
#include "hero_screens/forge/EquipCraftItem.h"
#include "hero_screens/forge/MaterialCraft.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/UpgradeParts.h"

#include <initializer_list>
#include <string>

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

// Marks what holds a craft back: the plus on a material that is short and the zone lock's text.
constexpr Color kShort{1.f, 0.42f, 0.42f, 1.f};

// A currency price: its icon and its number, on a button.
ui::Text& Price(engine::Object& button, const std::string& icon) {
    ui::Image& coin = ui::createSpriteImage("Icon", button, {48.f, 48.f}, icon);
    // The icon and the number let the pointer through, so a tap on them lands on the button
    // beneath.
    coin.setRaycastTarget(false);
    ui::place(coin.rectTransform(), {-50.f, -22.f}, ui::Anchor::kCenter);
    ui::Text& value = UpgradeParts::Label("Price", button, {150.f, 50.f}, 38.f, "", Color::black(), {30.f, -22.f});
    value.setRaycastTarget(false);
    return value;
}

ui::Button& PriceButton(engine::Object& parent, const char* name, std::string_view role, const char* caption,
                        const std::string& icon, Vec2 pos, engine::Ref<ui::Text>& price) {
    // The button's own text stays empty because the caption and the price are separate labels: the
    // caption sits at y 24, above the centre, and the price row at y -22, below it.
    ui::Button& button = UpgradeParts::Button(name, parent, {300.f, 120.f}, role, "", pos, ui::Anchor::kBottom);
    UpgradeParts::Label("Caption", button.object(), {280.f, 50.f}, 38.f, caption, Color::black(), {0.f, 24.f})
        .setRaycastTarget(false);
    // The price text goes out through the reference parameter, as the return value is already the
    // button; the owner fills in the number later.
    price = &Price(button.object(), icon);
    return button;
}

// The group sits on the text's own object, so each text of the bar can be controlled apart from
// its neighbours.
engine::Ref<ui::CanvasGroup> Group(ui::Text& text) { return &text.object().addComponent<ui::CanvasGroup>(); }

// The running craft's bar: the piece, "PROCESSING..." over the time left and its fill, the
// craft-now price, and "COMPLETED" with claim once it is done.
CraftProcessing& Bar(engine::Object& column) {
    ui::Image& plate = ui::createBox("CraftProcessing", column, {740.f, 170.f}, ui::Palette::kPanelLight, {0.f, -20.f},
                                     ui::Anchor::kTop);
    engine::Object& root = plate.object();
    CraftProcessing& bar = root.addComponent<CraftProcessing>();
    // The whole plate is the detail button; craft now and claim are children on top of it with
    // buttons of their own.
    bar.btnProcessingDetail = &root.addComponent<ui::Button>();
    ui::Image& frame = ui::createSpriteImage("Frame", root, {140.f, 140.f}, "Sprites/UI/FrameEmpty");
    ui::place(frame.rectTransform(), {15.f, 0.f}, ui::Anchor::kLeft);
    frame.setRaycastTarget(false);
    ui::Image& icon = ui::createImage("Icon", frame.object(), {110.f, 110.f});
    icon.setPreserveAspect(true);
    bar.i_Equip = &icon;
    ui::Text& processing = UpgradeParts::Label("Processing", root, {300.f, 50.f}, 36.f, "PROCESSING...", ui::Palette::kTitle,
                                               {0.f, 0.f}, engine::TextAlign::MiddleLeft);
    ui::place(processing.rectTransform(), {175.f, 40.f}, ui::Anchor::kLeft);
    bar.canvasTextProcessing = Group(processing);
    ui::Text& time = UpgradeParts::Label("Time", root, {260.f, 56.f}, 44.f, "", Color::white(), {}, engine::TextAlign::MiddleLeft);
    ui::place(time.rectTransform(), {175.f, -10.f}, ui::Anchor::kLeft);
    bar.txtTimeProgress = &time;
    bar.canvasTextTime = Group(time);
    ui::Image& fill = ui::createBar("Progress", root, {260.f, 18.f}, ui::Palette::kTitle, {175.f, -55.f}, ui::Anchor::kLeft);
    // The image kept is the one createBar returns, whose fill amount can be set to show the share
    // of time left.
    bar.i_CountDownProgress = &fill;
    // Shares the left edge at x 175 and overlaps the time text in height, so the running texts and
    // this one are meant to be shown in turn.
    ui::Text& done = UpgradeParts::Label("Completed", root, {300.f, 60.f}, 44.f, "COMPLETED", Color{0.45f, 0.95f, 0.5f, 1.f},
                                         {}, engine::TextAlign::MiddleLeft);
    ui::place(done.rectTransform(), {175.f, 0.f}, ui::Anchor::kLeft);
    bar.canvasTextComplted = Group(done);
    bar.btnCraftNow = &PriceButton(root, "CraftNow", ui::ButtonRole::kGem, "FINISH", "Sprites/Currency/Gem", {240.f, 25.f},
                                   bar.txtPriceGetNow);
    // Same size and position as craft now, so the two must not be visible together.
    bar.btnClaim = &UpgradeParts::Button("Claim", root, {300.f, 120.f}, ui::ButtonRole::kPrimary, "CLAIM", {240.f, 25.f},
                                         ui::Anchor::kBottom);
    return bar;
}

CraftDetailController& Detail(engine::Object& parent) {
    engine::Object& root = ui::createUIObject("CraftDetail", parent).object();
    // The viewer comes first because BuildDetailView takes it along with the root; the craft parts
    // are then added to the body that call returns.
    CraftDetailViewer& viewer = root.addComponent<CraftDetailViewer>();
    // Below the top bar at every window size: the materials under the piece's level, the time
    // beside them and the buttons below.
    engine::Object& body = EquipmentTemplate::BuildDetailView(root, viewer, {1000.f, 860.f});

    engine::Object& craft = ui::createNode("Craft", body, {960.f, 347.f}, {0.f, 10.f}, ui::Anchor::kBottom).object();
    viewer.panelCraft = &craft;
    // The list is 134 high, just enough for one row of the 130-high cells made by
    // BuildMaterialCell.
    viewer.transElementParent = &ui::createScrollList("Materials", craft, {{300.f, 134.f}, false, 16.f, 2.f}, {20.f, -48.f},
                                                      ui::Anchor::kTopLeft);
    // The viewer gets the building function rather than a finished cell, so it can make cells
    // under its list to suit the piece shown.
    viewer.materialCraft = &CraftTemplate::BuildMaterialCell;
    viewer.txtProcessingTime = &UpgradeParts::Label("TimeCaption", craft, {420.f, 40.f}, 34.f, "", ui::Palette::kTitle, {200.f, 45.f});
    viewer.txtTimeCraft = &UpgradeParts::Label("Time", craft, {420.f, 46.f}, 40.f, "", Color::white(), {200.f, 0.f});
    // At 300 wide and centred on x -170 and 170, the two price buttons span -320 to -20 and 20 to
    // 320, leaving a gap of 40.
    viewer.btnCraft = &PriceButton(craft, "Craft", ui::ButtonRole::kGold, "CRAFT", std::string(UpgradeParts::kGoldIcon),
                                   {-170.f, 8.f}, viewer.txtPriceCraft);
    viewer.btnCraftNow = &PriceButton(craft, "CraftNow", ui::ButtonRole::kGem, "CRAFT NOW", "Sprites/Currency/Gem",
                                      {170.f, 8.f}, viewer.txtPriceCraftNow);
    // Centred, it spans x -150 to 150 and so covers part of both price buttons; it has to replace
    // them, not join them.
    viewer.btnClaim = &UpgradeParts::Button("Claim", craft, {300.f, 120.f}, ui::ButtonRole::kPrimary, "CLAIM", {0.f, 8.f},
                                            ui::Anchor::kBottom);

    ui::Image& lock = ui::createBox("LockZone", body, {900.f, 160.f}, ui::Palette::kPanelLight, {0.f, 120.f}, ui::Anchor::kBottom);
    viewer.textLockZone = &UpgradeParts::Label("Text", lock.object(), {860.f, 120.f}, 46.f, "", kShort);
    viewer.panelLockZone = &lock.object();
    // Starts hidden because it lies across the craft panel: it covers y 120 to 280 of the body,
    // and the panel y 10 to 357.
    lock.object().setActive(false);
    return root.addComponent<CraftDetailController>();
}

// An owned piece's detail: its stats and upgrade; no equip or remove, which would act on the
// hero screen's viewed hero.
PanelDetailEquipController& OwnedDetail(engine::Object& parent) {
    engine::Object& root = ui::createUIObject("EquipDetail", parent).object();
    PanelDetailEquipViewer& viewer = root.addComponent<PanelDetailEquipViewer>();
    engine::Object& body = EquipmentTemplate::BuildDetailView(root, viewer, {1000.f, 820.f});
    // Upgrade is the one action added on top of the shared detail view.
    viewer.btnUpgrade = &UpgradeParts::UpgradeButton(body, {0.f, 60.f}, ui::Anchor::kBottom);
    return root.addComponent<PanelDetailEquipController>();
}

// One tab of a bar: its caption, the panel it opens, which is pointed to and not owned, and
// whether it needs the stone kind of toggle.
struct TabDef {
    const char* caption;
    AbsController* panel;
    bool stones;
};

// A bar of two tabs along the top of its column, each over its panel.
void Tabs(engine::Object& column, ToggleManager& manager, std::initializer_list<TabDef> tabs) {
    engine::Object& row = ui::createNode("Tabs", column, {760.f, 84.f}, {0.f, -8.f}, ui::Anchor::kTop).object();
    ui::ToggleGroup& group = row.addComponent<ui::ToggleGroup>();
    // Starting at -130 and stepping by 260 puts two tabs at -130 and 130, centred in the row. A
    // third would be centred at 390, past the row's half width of 380, so more tabs need new
    // numbers here.
    float x = -130.f;
    for (const TabDef& def : tabs) {
        ui::Text* label = nullptr;
        // The call fills in the label through its last argument; the tab item needs it below for
        // its on and off colours.
        ui::Toggle& toggle = UpgradeParts::Tab(row, def.caption, x, group, label);
        // Either kind is handled as a ToggleItem from here on, so the wiring and the manager's
        // list are the same for both.
        ToggleItem& tab = def.stones ? static_cast<ToggleItem&>(toggle.object().addComponent<StoneToggle>())
                                     : toggle.object().addComponent<ToggleItem>();
        tab.btnTap = &toggle;
        tab.txtTap = label;
        tab.tapController = def.panel;
        tab.colorTextOn = Color::white();
        tab.colorTextOff = Color{0.8f, 0.83f, 0.9f, 1.f};
        // The order of this list is the order of the tabs, and Build relies on it when it asks for
        // tab 0 as the equipment tab.
        manager.toggleController.emplace_back(&tab);
        x += 260.f;
    }
}

} // namespace

namespace CraftTemplate {

void Build(engine::Object& root) {
    ui::rectTransformOf(root).stretchToParent();
    ui::createBox("Background", root, {}, Color{0.07f, 0.08f, 0.11f, 1.f}).rectTransform().stretchToParent();
    // The body has a fixed size so the columns can use constant positions: the left one spans x
    // -940 to -140 and the right one -100 to 940, inside the body's -960 to 960. The background
    // hangs on the root instead, so it fills the screen whatever scale the body gets.
    engine::Object& body = ui::createNode("Body", root, {1920.f, 900.f}).object();
    body.addComponent<ScaleToFit>();
    CraftController& hub = root.addComponent<CraftController>();

    // Left: the craft list with the running craft's bar, or the combine detail.
    engine::Object& left = ui::createBox("CraftColumn", body, {800.f, 900.f}, ui::Palette::kPanel, {-540.f, 0.f}).object();
    ToggleManager& craftBar = left.addComponent<ToggleManager>();
    // The tab row ends 92 below the column's top (8 down, 84 high), so a panel starting at 100
    // clears it.
    engine::Object& craftTab = ui::createNode("CraftTab", left, {800.f, 800.f}, {0.f, -100.f}, ui::Anchor::kTop).object();
    CraftProcessing& bar = Bar(craftTab);
    EquipmentViewer& list = EquipmentTemplate::BuildListView(craftTab, std::string(HeroScreenTemplates::EQUIP_CRAFT_ITEM), 480.f);
    // The bar above ends at 190 (20 down, 170 high). The list starts at 200 and ends at 680,
    // within the tab's height of 800.
    ui::place(ui::rectTransformOf(list.object()), {0.f, -200.f}, ui::Anchor::kTop);
    CraftFilterController& filter = list.object().addComponent<CraftFilterController>();
    // The filter gets the bar so that the craft list and the running craft can be kept in step.
    filter.craftProcessing = &bar;
    hub.craftFilterController = &filter;
    CombineController* catalogue = nullptr;
    // Also sets the catalogue pointer, so it has to run before the hub copies that pointer below.
    CombineDetailController& combine = StoneTemplate::BuildCombineDetail(left, catalogue);
    hub.combineDetailController = &combine;
    hub.stoneCatalogue = catalogue;
    hub.toggleCraftAndCombine = &craftBar;
    // The craft tab gets a plain controller on the node holding both the bar and the list, so they
    // open and close as one panel; the combine detail is a controller already.
    Tabs(left, craftBar, {{"CRAFT", &craftTab.addComponent<AbsController>(), false}, {"COMBINE", &combine, false}});

    // Right: the owned pieces, or the stones with where to get more.
    engine::Object& right = ui::createBox("InventoryColumn", body, {1040.f, 900.f}, ui::Palette::kPanel, {420.f, 0.f}).object();
    EquipAndStoneToggleManager& inventoryBar = right.addComponent<EquipAndStoneToggleManager>();
    EquipmentViewer& owned = EquipmentTemplate::BuildListView(right, std::string(HeroScreenTemplates::EQUIP_EVENTORY_ITEM), 660.f);
    ui::place(ui::rectTransformOf(owned.object()), {0.f, -100.f}, ui::Anchor::kTop);
    CraftEquipmentController& ownedList = owned.object().addComponent<CraftEquipmentController>();
    StoneController& stones = StoneTemplate::BuildStones(right);
    hub.toggleStoneAndEquip = &inventoryBar;
    Tabs(right, inventoryBar, {{"EQUIPMENT", &ownedList, false}, {"STONES", &stones, true}});
    // Has to follow Tabs, which fills the manager's list; before that there is no first tab to
    // carry the badge.
    if (ToggleItem* equipmentTab = inventoryBar.Tab(0)) {
        // A badge that could not be made is left out, so the tab bar simply has none to
        // initialise.
        if (AbsNotify* badge = UpgradeParts::TabBadge(GameConfig::GamePath::NOTIFY_EQUIP_INVENTORY, equipmentTab->object())) {
            inventoryBar.notifies.emplace_back(badge);
        }
    }

    // The popups last: they draw over both columns.
    hub.detailEquipController = &OwnedDetail(root);
    hub.craftDetailController = &Detail(root);
    // Comes after the craft detail so that it draws above it: a tap on a short material inside
    // that popup is what asks for this one.
    hub.craftDirectionController = &StoneTemplate::BuildDirection(root);
}

void BuildCraftCell(engine::Object& root) {
    EquipCraftItem& cell = root.addComponent<EquipCraftItem>();
    // Builds the shared cell first, because the frame and the badge used below come from it.
    EquipItemTemplate::Build(root, cell);
    const float size = EquipItemTemplate::kSize;
    engine::Object& frame = cell.imageFrame->object();
    ui::Image& process = ui::createBar("Materials", frame, {size * 0.8f, 12.f}, ui::Palette::kTitle, {0.f, size * 0.42f});
    cell.processBar = &process;
    // createBar returns the fill, whose parent is the track around it; keeping the parent lets the
    // whole bar be hidden, not just its filled part.
    cell.panelProcess = &process.transform().parent()->object();
    ui::Image& lock = ui::createBox("Lock", frame, {size, size}, Color{0.f, 0.f, 0.f, 0.72f});
    // The lock covers the full frame but lets taps through, so a locked piece can still be
    // selected.
    lock.setRaycastTarget(false);
    ui::Text& zone = UpgradeParts::Label("Zone", lock.object(), {size - 10.f, 50.f}, 36.f, "", Color::white());
    zone.setRaycastTarget(false);
    cell.textZoneUnlock = &zone;
    cell.panelLock = &lock.object();
    // The badge moves from the shared field to the forge's own, and the shared one is then cleared
    // so the base cell's code has no badge to switch on for its own reasons. The copy must come
    // before the clearing.
    cell.notify = cell.objectNotify.get();
    cell.objectNotify = nullptr;
}

MaterialCraft& BuildMaterialCell(engine::Object& parent) {
    engine::Object& root = ui::createNode("MaterialCraft", parent, {130.f, 130.f}).object();
    MaterialCraft& cell = root.addComponent<MaterialCraft>();
    ui::Image& frame = ui::createSpriteImage("Frame", root, {94.f, 94.f}, "Sprites/UI/FrameEmpty");
    // The frame takes the top 94 units and the count the bottom 36, together exactly the cell's
    // height of 130.
    ui::place(frame.rectTransform(), {0.f, 0.f}, ui::Anchor::kTop);
    cell.i_Frame = &frame;
    // The button sits on the frame alone; the stone and the plus above it pass taps down to it.
    cell.btnAdd = &frame.object().addComponent<ui::Button>();
    ui::Image& stone = ui::createImage("Stone", frame.object(), {70.f, 70.f});
    stone.setPreserveAspect(true);
    stone.setRaycastTarget(false);
    cell.i_Stone = &stone;
    ui::Text& plus = UpgradeParts::Label("Add", frame.object(), {44.f, 44.f}, 44.f, "+", kShort);
    ui::place(plus.rectTransform(), {-4.f, -4.f}, ui::Anchor::kTopRight);
    plus.setRaycastTarget(false);
    // The plus is kept as an object because it is shown or hidden as a whole, depending on whether
    // the stone is short.
    cell.go_AddStone = &plus.object();
    cell.txtStone = &UpgradeParts::Label("Count", root, {130.f, 36.f}, 34.f, "", Color::white(), {0.f, 0.f});
    ui::place(cell.txtStone->rectTransform(), {0.f, 0.f}, ui::Anchor::kBottom);
    return cell;
}

} // namespace CraftTemplate
