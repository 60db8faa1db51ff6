/*
 * Builds the node trees of the equipment list, the detail popup and the auto-equip popup, and
 * stores the widgets in their viewers. BuildList extends BuildListView with the empty-list panel
 * and the action buttons, and BuildDetail extends BuildDetailView in the same way. Each viewer
 * sits on the root node of its part, and the controller is added to that same node last. Apart
 * from the auto-equip popup's close button, no clicks are wired here; the viewers' bound refs are
 * what later code works with.
 */
#include "hero_screens/equipment/EquipmentTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/EnumNames.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/equipment/AutoEquipmentController.h"
#include "hero_screens/equipment/AutoEquipmentViewer.h"
#include "hero_screens/equipment/EquipItemTemplate.h"
#include "hero_screens/equipment/EquipmentController.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/equipment/PanelDetailEquipController.h"
#include "hero_screens/equipment/PanelDetailEquipViewer.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/InfoUpgradeItem.h"
#include "hero_screens/upgrade/UpgradeParts.h"

#include <string>

namespace ui = engine::ui;
using engine::Vec2;

namespace {

constexpr float kListWidth = 740.f;
// Also sets the height of the filter row, and with it how far down the grid starts.
constexpr float kFilterSize = 88.f;

// A slot's filter: its face and the slot's empty-slot picture, tinted on or off.
ui::Button& Filter(engine::Object& row, const std::string& name, const std::string& sprite, float x) {
    // Starts in the off look; the viewer's StyleFilter swaps this sprite when a filter is chosen.
    ui::Image& face = ui::createSpriteImage(name, row, {kFilterSize, kFilterSize}, std::string(UpgradeParts::kTabOff));
    ui::place(face.rectTransform(), {x, 0.f}, ui::Anchor::kLeft);
    // Must stay the first child of the face, because StyleFilter tints the front child as the
    // icon.
    ui::Image& icon = ui::createSpriteImage("Icon", face.object(), {kFilterSize * 0.7f, kFilterSize * 0.7f}, sprite);
    icon.setRaycastTarget(false);
    // The button shares the face's object, where StyleFilter looks for the image whose sprite it
    // changes.
    return face.object().addComponent<ui::Button>();
}

} // namespace

namespace EquipmentTemplate {

// Below the grid, room for a row of buttons.
EquipmentViewer& BuildListView(engine::Object& parent, const std::string& cellTemplate, float gridHeight) {
    // The height adds up the filter row, a gap of 10, the grid and 142 for the buttons: with a
    // grid of 520 that is 88 + 10 + 520 + 142 = 760.
    engine::Object& root = ui::createNode("Equipment", parent, {kListWidth, kFilterSize + 10.f + gridHeight + 142.f}).object();
    EquipmentViewer& viewer = root.addComponent<EquipmentViewer>();
    // StyleFilter takes its sprites from the viewer, so these have to match the sprite that Filter
    // starts with.
    viewer.spriteOn = std::string(UpgradeParts::kTabOn);
    viewer.spriteOff = std::string(UpgradeParts::kTabOff);
    viewer.colorIconOff = engine::Color{0.75f, 0.78f, 0.85f, 1.f};

    engine::Object& filters = ui::createNode("Filters", root, {kListWidth, kFilterSize}, {0.f, 0.f}, ui::Anchor::kTop).object();
    viewer.btnFilterAll = &UpgradeParts::Button("All", filters, {120.f, kFilterSize}, ui::ButtonRole::kNeutral, "ALL",
                                                {0.f, 0.f}, ui::Anchor::kLeft);
    // Leaves 16 units after the 120 wide button for all slots.
    float x = 136.f;
    for (EQUIPMENT_TYPE slot : kEquipmentSlots) {
        // Keyed by slot, since the viewer reads the key both to filter on a tap and to find the
        // button to highlight.
        viewer.btnEquipFilter[slot] = &Filter(filters, std::string(toString(slot)), UpgradeParts::EmptySlotSprite(slot), x);
        // Each step is 100, so six filters start at 136 to 636 and the last ends at 724, inside
        // the 740 of the list.
        x += kFilterSize + 12.f;
    }

    const Vec2 cell{EquipItemTemplate::kSize, EquipItemTemplate::kSize};
    // Placed 98 units down: the 88 of the filters plus the gap of 10.
    engine::Object& grid = ui::createScrollGrid("Cells", root, {{kListWidth, gridHeight}, cell, 4, true, {24.f, 20.f}, 12.f},
                                                {0.f, -kFilterSize - 10.f}, ui::Anchor::kTop);
    // The viewer creates its cells under this node.
    viewer.transElementParent = &grid;
    // The grid node holds the cells, while the scroll view is a component of its parent. A change
    // in that nesting would leave this ref unset and the list would no longer return to its top.
    viewer.scroll = grid.transform().parent()->object().getComponent<ui::ScrollRect>();
    // Only the template's name is kept; cells are made when a list first needs them.
    viewer.equipItemPrefab = cellTemplate;
    return viewer;
}

EquipmentController& BuildList(engine::Object& parent) {
    // The template name decides which kind of cell this list shows.
    EquipmentViewer& viewer = BuildListView(parent, std::string(HeroScreenTemplates::EQUIP_EVENTORY_ITEM), 520.f);
    engine::Object& root = viewer.object();
    ui::Image& empty = ui::createBox("NoEquipment", root, {kListWidth, 400.f}, ui::Palette::kPanelLight, {0.f, 40.f});
    // Left blank because SetUpEquip writes the message for the current filter.
    viewer.textNoEquipment = &UpgradeParts::Label("Text", empty.object(), {kListWidth - 40.f, 240.f}, 38.f, "", engine::Color::white(),
                                                  {0.f, 60.f});
    // Offered with an empty list once the daily shop is open.
    viewer.btnShop = &UpgradeParts::Button("Shop", empty.object(), {240.f, 90.f}, ui::ButtonRole::kGem, "SHOP", {0.f, 24.f},
                                           ui::Anchor::kBottom);
    // Both the button and its panel start hidden; SetUpEquip shows them when it gets an empty
    // list.
    viewer.btnShop->object().setActive(false);
    empty.object().setActive(false);
    viewer.panelNoEquipment = &empty.object();

    // Three buttons of 236 with centres 250 apart leave gaps of 14 and span 736 of the list's 740.
    const Vec2 button{236.f, 96.f};
    viewer.btnRemoveAll = &UpgradeParts::Button("RemoveAll", root, button, ui::ButtonRole::kNeutral, "REMOVE ALL", {-250.f, 0.f},
                                                ui::Anchor::kBottom);
    viewer.btnAutoEquip = &UpgradeParts::Button("AutoEquip", root, button, ui::ButtonRole::kPrimary, "AUTO EQUIP", {0.f, 0.f},
                                                ui::Anchor::kBottom);
    viewer.btnCraft = &UpgradeParts::Button("Forge", root, button, ui::ButtonRole::kGold, "FORGE", {250.f, 0.f}, ui::Anchor::kBottom);
    // Goes on the viewer's node because the controller's InitFirst finds the viewer with
    // getComponent on its own object.
    return root.addComponent<EquipmentController>();
}

engine::Object& BuildDetailView(engine::Object& root, PanelDetailEquipViewer& viewer, Vec2 size) {
    engine::Object& body = ui::createWindow(root, size, "");
    // The window's title is taken as its last child, so this has to run before anything else is
    // added to the body. The title is created empty and serves as the piece's name.
    viewer.txtNameEquip = body.children().back()->getComponent<ui::Text>();
    viewer.btnClose = &ui::createCloseButton("Close", body, 90.f);
    ui::place(ui::rectTransformOf(viewer.btnClose->object()), {-20.f, -20.f}, ui::Anchor::kTopRight);

    ui::Image& frame = ui::createSpriteImage("Frame", body, {240.f, 240.f}, "Sprites/UI/FrameEmpty");
    // The left column is stacked from here: the frame ends at 150 + 240 = 390, the bar runs from
    // 398 to 412, the rarity name from 420 to 476, and the level starts at 486.
    ui::place(frame.rectTransform(), {60.f, -150.f}, ui::Anchor::kTopLeft);
    viewer.frameEquip = &frame;
    ui::Image& icon = ui::createImage("Icon", frame.object(), {180.f, 180.f});
    icon.setPreserveAspect(true);
    viewer.imageEquip = &icon;
    // The rarity's colour as a bar under the frame; its name in its text colour on the panel.
    ui::Image& rarity = ui::createBox("Rarity", body, {240.f, 14.f}, ui::Palette::kPanelLight, {60.f, -398.f}, ui::Anchor::kTopLeft);
    viewer.panelRarity = &rarity;
    viewer.txtRarity = &UpgradeParts::Label("RarityName", body, {240.f, 56.f}, 38.f, "");
    ui::place(viewer.txtRarity->rectTransform(), {60.f, -420.f}, ui::Anchor::kTopLeft);
    viewer.txtLevel = &UpgradeParts::Label("Level", body, {240.f, 56.f}, 40.f, "", ui::Palette::kTitle, {});
    ui::place(viewer.txtLevel->rectTransform(), {60.f, -486.f}, ui::Anchor::kTopLeft);

    // Pairs each stat with its label, so a row's position and its key in the viewer come from one
    // table.
    const struct {
        TYPE_UPGRADE type;
        const char* label;
    } rows[] = {{TYPE_UPGRADE::HP, "HP"}, {TYPE_UPGRADE::DAMAGE, "DAMAGE"}, {TYPE_UPGRADE::DEFENSE, "DEFENSE"},
                {TYPE_UPGRADE::CRITICAL, "CRITICAL"}};
    // Rows lie 90 apart, at -160, -250, -340 and -430. Their x of 360 clears the frame, which ends
    // at 300.
    float y = -160.f;
    for (const auto& row : rows) {
        viewer.infoUpgrade[row.type] = &UpgradeParts::StatRow(body, row.label, {360.f, y});
        y -= 90.f;
    }
    return body;
}

// The flag changes the node's name, the second button's look and which viewer ref it fills; the
// rest of the popup is the same for both.
PanelDetailEquipController& BuildDetail(engine::Object& parent, bool worn) {
    engine::Object& root = ui::createUIObject(worn ? "EquipSelectedDetail" : "EquipDetail", parent).object();
    PanelDetailEquipViewer& viewer = root.addComponent<PanelDetailEquipViewer>();
    engine::Object& body = BuildDetailView(root, viewer, {1000.f, 820.f});

    viewer.btnUpgrade = &UpgradeParts::UpgradeButton(body, {-180.f, 60.f}, ui::Anchor::kBottom);
    // Only one of btnRemove and btnSelect gets bound below; the other stays unset, so code using
    // the viewer has to allow for that.
    ui::Button& toggle = UpgradeParts::Button(worn ? "Remove" : "Select", body, {300.f, 110.f},
                                              worn ? ui::ButtonRole::kSecondary : ui::ButtonRole::kPrimary,
                                              worn ? "REMOVE" : "EQUIP", {180.f, 60.f}, ui::Anchor::kBottom);
    (worn ? viewer.btnRemove : viewer.btnSelect) = &toggle;
    return root.addComponent<PanelDetailEquipController>();
}

AutoEquipmentController& BuildAutoEquip(engine::Object& parent) {
    // The viewer, the controller and the close action all use this node, with the window as its
    // child.
    engine::Object& root = ui::createUIObject("AutoEquip", parent).object();
    engine::Object& body = ui::createWindow(root, {1000.f, 780.f}, "AUTO EQUIP");
    AutoEquipmentViewer& viewer = root.addComponent<AutoEquipmentViewer>();
    ui::Button& close = ui::createCloseButton("Close", body, 90.f);
    ui::place(ui::rectTransformOf(close.object()), {-20.f, -20.f}, ui::Anchor::kTopRight);
    // Closing hides the popup and keeps its nodes for the next showing. The captured root refers
    // to the node itself, so it stays valid after this function returns.
    close.onClick.add(&root, [&root] { root.setActive(false); });
    // Each entry carries the address of a viewer ref, through which the loop binds the label it
    // makes.
    for (const auto& [name, x, text] : {std::tuple{"Before", -230.f, &viewer.txtStatBefore},
                                        std::tuple{"After", 230.f, &viewer.txtStatAfter}}) {
        // Columns 420 wide centred on -230 and 230 leave 40 units between them.
        ui::Image& column = ui::createBox(name, body, {420.f, 430.f}, ui::Palette::kPanelLight, {x, 20.f});
        ui::Text& label = UpgradeParts::Label("Text", column.object(), {390.f, 410.f}, 44.f, "");
        // Gives the text room to shrink from 44 down to 36 when the stats are long.
        label.setBestFitSizes(36.f, 44.f);
        *text = &label;
    }
    viewer.btnConfirm = &UpgradeParts::Button("Confirm", body, {320.f, 110.f}, ui::ButtonRole::kPrimary, "CONFIRM",
                                              {0.f, 50.f}, ui::Anchor::kBottom);
    return root.addComponent<AutoEquipmentController>();
}

} // namespace EquipmentTemplate
