/*
 * Builds the widget trees of the skill list, the swap, detail and unlock panels and the single
 * cells, and stores references to the widgets in the components that fill them later. SkillFace
 * and Lock give the list cells and the battle slots one look, and StatRow and SwapSlot repeat a
 * row or a slot. Texts that depend on a skill start empty, and marks and locks start hidden.
 * BuildDetail needs the swap controller that BuildList creates, so the list is built first.
 */
#include "hero_screens/skills/SkillsTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/skills/PanelDetailSkillController.h"
#include "hero_screens/skills/PanelDetailSkillViewer.h"
#include "hero_screens/skills/PanelSkillController.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/skills/PanelSwapSkillViewer.h"
#include "hero_screens/skills/PanelUnlockSkillController.h"
#include "hero_screens/skills/SkillItem.h"
#include "hero_screens/skills/SkillSwapItem.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/UpgradeParts.h"

#include <string>

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

constexpr float kSize = SkillsTemplate::kCell;
const Color kGrowth{0.55f, 0.9f, 0.55f, 1.f};

// A skill's face: its frame with the icon (the frame is the cell's button) over a green rim,
// the mark of a skill in a slot or of the skill picked to swap.
struct Face {
    // Plain references into the built tree: a Face serves to wire a cell right after building and
    // must not outlive those objects.
    engine::Object& mark;
    ui::Image& frame;
    ui::Image& icon;
    ui::Button& button;
};

Face SkillFace(engine::Object& root) {
    ui::rectTransformOf(root).setSizeDelta({kSize, kSize});
    // Made before the frame and 16 units larger, 166 against 150, so the frame covers all but a
    // rim of 8 on each side.
    ui::Image& mark = ui::createBox("Mark", root, {kSize + 16.f, kSize + 16.f}, ui::Palette::kGood);
    mark.setRaycastTarget(false);
    mark.object().setActive(false);
    ui::Image& frame = ui::createSpriteImage("Frame", root, {kSize, kSize}, "Sprites/UI/FrameEmpty");
    ui::Image& icon = ui::createImage("Icon", frame.object(), {kSize * 0.74f, kSize * 0.74f});
    icon.setPreserveAspect(true);
    // The icon lies over the frame, and the frame carries the button, so the icon must not take
    // the tap itself.
    icon.setRaycastTarget(false);
    return {mark.object(), frame, icon, frame.object().addComponent<ui::Button>()};
}

// A dark veil over a frame with the lock and a number under it.
engine::Object& Lock(engine::Object& frame, ui::Text*& number) {
    // `number` is an output: it receives the label made below, which the caller has to store. The
    // label is a child of the veil, so both show and hide together.
    ui::Image& veil = ui::createBox("Lock", frame, {kSize, kSize}, Color{0.f, 0.f, 0.f, 0.62f});
    veil.setRaycastTarget(false);
    ui::Image& lock = ui::createSpriteImage("Icon", veil.object(), {kSize * 0.42f, kSize * 0.42f}, "Sprites/UI/SkillLock");
    lock.setRaycastTarget(false);
    // At a cell size of 150 the lock is 63 units wide and sits 21 above the centre, with the
    // number 45 below it.
    lock.rectTransform().setAnchoredPosition({0.f, kSize * 0.14f});
    number = &UpgradeParts::Label("Level", veil.object(), {kSize, 46.f}, 38.f, "", Color::white(), {0.f, -kSize * 0.3f});
    // Hidden until the cell's own state call, SetStateSkill or SetStateLockPanel, finds the skill
    // or slot locked.
    veil.object().setActive(false);
    return veil.object();
}

// A stat row of the detail: name, value and the growth per level.
engine::Object& StatRow(engine::Object& parent, const std::string& name, float y, engine::Ref<ui::Text>& value,
                        engine::Ref<ui::Text>* growth) {
    ui::Image& row = ui::createBox(name, parent, {560.f, 72.f}, ui::Palette::kPanelLight, {330.f, y}, ui::Anchor::kTopLeft);
    // `name` serves twice, as the row's object name and as the caption the player reads, so
    // changing it changes both.
    ui::Text& label = UpgradeParts::Label("Name", row.object(), {250.f, 66.f}, 36.f, name, ui::Palette::kTitle, {},
                                          engine::TextAlign::MiddleLeft);
    ui::place(label.rectTransform(), {18.f, 0.f}, ui::Anchor::kLeft);
    value = &UpgradeParts::Label("Value", row.object(), {160.f, 66.f}, 38.f, "", Color::white(), {70.f, 0.f});
    // A null `growth` leaves the right-hand label out altogether, as the cooldown row does.
    if (growth) {
        ui::Text& up = UpgradeParts::Label("Up", row.object(), {120.f, 66.f}, 36.f, "", kGrowth, {}, engine::TextAlign::MiddleRight);
        ui::place(up.rectTransform(), {-16.f, 0.f}, ui::Anchor::kRight);
        *growth = &up;
    }
    return row.object();
}

// The Slot type decides the level from which the slot opens, through its LevelOpen. `index` runs
// from 0 to 3, the size of the viewer's array, and centres the row: with a step of 210 the slots
// stand at x -315, -105, 105 and 315.
template <typename Slot>
Slot& SwapSlot(engine::Object& row, int index, PanelSwapSkillViewer& viewer) {
    engine::Object& root = ui::createNode("Slot" + std::to_string(index + 1), row, {kSize, kSize + 60.f},
                                          {(static_cast<float>(index) - 1.5f) * (kSize + 60.f), 0.f})
                               .object();
    Slot& slot = root.addComponent<Slot>();
    const Face face = SkillFace(root);
    // SkillFace has just set the root to a square of 150, so the taller size is set again to leave
    // room for the slot's name.
    ui::rectTransformOf(root).setSizeDelta({kSize, kSize + 60.f});
    UpgradeParts::Label("Name", root, {kSize + 40.f, 44.f}, 36.f, "SLOT " + std::to_string(index + 1), ui::Palette::kTitle,
                        {0.f, kSize / 2.f + 8.f});
    // Frame and mark move down by the same 30 units; moving one alone would leave the rim off
    // centre.
    face.frame.rectTransform().setAnchoredPosition({0.f, -30.f});
    ui::rectTransformOf(face.mark).setAnchoredPosition({0.f, -30.f});
    slot.go_SelectItem = &face.mark;
    slot.imageIcon = &face.icon;
    slot.btnSkill = &face.button;
    // Lock writes to a plain pointer while the slot keeps a Ref, hence this local between them.
    ui::Text* number = nullptr;
    slot.go_LockPanel = &Lock(face.frame.object(), number);
    slot.txtLevelUnlockSlot = number;
    // The position in the array is the position in the hero's list: the viewer shows entry i in
    // slot i.
    viewer.skillSelected[static_cast<std::size_t>(index)] = &slot;
    return slot;
}

PanelSwapSkillController& BuildSwap(engine::Object& parent) {
    engine::Object& root = ui::createUIObject("SwapSkill", parent).object();
    engine::Object& body = ui::createWindow(root, {1180.f, 820.f}, "ARRANGE SKILLS");
    PanelSwapSkillViewer& viewer = root.addComponent<PanelSwapSkillViewer>();
    UpgradeParts::Label("Hint", body, {1000.f, 50.f}, 36.f, "Tap a skill, then another one to swap them", Color::white(),
                        {0.f, 270.f});
    engine::Object& slots = ui::createNode("Slots", body, {1100.f, kSize + 60.f}, {0.f, 120.f}).object();
    // The slot types follow the order in which slots open: two plain ones with LevelOpen 0, then
    // the slot-3 and slot-4 types with their own levels.
    SwapSlot<SkillSwapSelected>(slots, 0, viewer);
    SwapSlot<SkillSwapSelected>(slots, 1, viewer);
    SwapSlot<SkillSwapSlot3Item>(slots, 2, viewer);
    SwapSlot<SkillSwapSlot4Item>(slots, 3, viewer);
    UpgradeParts::Label("ReadyTitle", body, {600.f, 50.f}, 38.f, "OTHER SKILLS", ui::Palette::kTitle, {0.f, -40.f});
    // The list starts without cells. The viewer gets this parent and the template's name below,
    // which is what it needs to make ready cells on demand.
    viewer.transElementParent = &ui::createScrollList("Ready", body, {{1060.f, kSize + 40.f}, false, 24.f, 20.f}, {0.f, -150.f});
    viewer.skillSwapPrefab = std::string(HeroScreenTemplates::SKILL_SWAP_READY);
    viewer.btnCancel = &UpgradeParts::Button("Cancel", body, {300.f, 110.f}, ui::ButtonRole::kSecondary, "CANCEL", {-190.f, 50.f},
                                             ui::Anchor::kBottom);
    viewer.btnConfirm = &UpgradeParts::Button("Confirm", body, {300.f, 110.f}, ui::ButtonRole::kPrimary, "CONFIRM", {190.f, 50.f},
                                              ui::Anchor::kBottom);
    return root.addComponent<PanelSwapSkillController>();
}

} // namespace

namespace SkillsTemplate {

void BuildCell(engine::Object& root, SkillItem& cell) {
    const Face face = SkillFace(root);
    cell.go_choose = &face.mark;
    cell.imageSkill = &face.icon;
    cell.btnSkill = &face.button;
    engine::Object& frame = face.frame.object();
    // At 150 the plate's centre is 63 below the frame's. It spans -85 to -41, so it hangs 10 units
    // over the frame's lower edge at -75.
    ui::Image& plate = ui::createBox("Level", frame, {kSize * 0.5f, 44.f}, Color::white(), {0.f, -kSize * 0.42f});
    plate.setRaycastTarget(false);
    cell.go_LevelSkill = &plate.object();
    cell.txtLevelSkill = &UpgradeParts::Label("Text", plate.object(), {kSize * 0.5f, 44.f}, 36.f, "", Color::black());
    ui::Text* number = nullptr;
    // The lock is a child of the frame, like the level plate, so both keep their place if the
    // frame is moved.
    cell.panelLock = &Lock(frame, number);
    cell.txtLevelUnlock = number;
    cell.objectNotify = &UpgradeParts::Badge(frame, kSize * 0.26f, {4.f, 4.f});
}

// Wires the face alone: a ready cell has no lock or level fields, since only battle slots open by
// hero level.
void BuildReadyCell(engine::Object& root, SkillSwapReady& cell) {
    const Face face = SkillFace(root);
    cell.go_SelectItem = &face.mark;
    cell.imageIcon = &face.icon;
    cell.btnSkill = &face.button;
}

PanelSkillController& BuildList(engine::Object& parent, engine::Object& popups) {
    engine::Object& root = ui::createNode("Skills", parent, {740.f, 760.f}).object();
    UpgradeParts::Label("Hint", root, {720.f, 50.f}, 36.f, "Marked skills are in the battle slots", Color::white(), {0.f, -10.f},
                        engine::TextAlign::MiddleCenter);
    // Finds the hint as the root's last child, so nothing else may be added to the root between
    // the label and this line.
    ui::place(ui::rectTransformOf(*root.children().back()), {0.f, -4.f}, ui::Anchor::kTop);
    // A grid cell is 166 units, the full size of the mark rather than of the frame, so the rims of
    // neighbouring marked skills do not overlap.
    const Vec2 cell{kSize + 16.f, kSize + 16.f};
    engine::Object& grid = ui::createScrollGrid("Cells", root, {{740.f, 560.f}, cell, 4, true, {22.f, 22.f}, 14.f}, {0.f, -60.f},
                                                ui::Anchor::kTop);
    PanelSkillController& list = root.addComponent<PanelSkillController>();
    list.transElementParent = &grid;
    list.skillItemPrefab = std::string(HeroScreenTemplates::SKILL_ITEM);
    list.btnSwap = &UpgradeParts::Button("Swap", root, {460.f, 100.f}, ui::ButtonRole::kPrimary, "ARRANGE SLOTS", {0.f, 0.f},
                                         ui::Anchor::kBottom);
    // The swap panel hangs under `popups`, not under this root, so hiding the skill list does not
    // hide it.
    list.swapSkillController = &BuildSwap(popups);
    return list;
}

PanelDetailSkillController& BuildDetail(engine::Object& parent, PanelSwapSkillController& swap) {
    engine::Object& root = ui::createUIObject("SkillDetail", parent).object();
    engine::Object& body = ui::createWindow(root, {1000.f, 940.f}, "");
    PanelDetailSkillViewer& viewer = root.addComponent<PanelDetailSkillViewer>();
    viewer.swapSkillController = &swap;
    // The window is made with an empty title, and that text is taken here as the body's last
    // child. This has to stay ahead of the close button and everything else added to the body.
    viewer.txtNameSkill = body.children().back()->getComponent<ui::Text>();
    viewer.btnClose = &ui::createCloseButton("Close", body, 90.f);
    ui::place(ui::rectTransformOf(viewer.btnClose->object()), {-20.f, -20.f}, ui::Anchor::kTopRight);

    ui::Image& frame = ui::createSpriteImage("Frame", body, {220.f, 220.f}, "Sprites/UI/FrameEmpty");
    ui::place(frame.rectTransform(), {60.f, -150.f}, ui::Anchor::kTopLeft);
    ui::Image& icon = ui::createImage("Icon", frame.object(), {170.f, 170.f});
    icon.setPreserveAspect(true);
    viewer.imageSkill = &icon;
    viewer.txtLevelSkill = &UpgradeParts::Label("Level", body, {220.f, 56.f}, 40.f, "", ui::Palette::kTitle);
    ui::place(viewer.txtLevelSkill->rectTransform(), {60.f, -384.f}, ui::Anchor::kTopLeft);
    viewer.txtDetailSkill = &UpgradeParts::Label("Description", body, {560.f, 140.f}, 36.f, "", Color::white(), {},
                                                 engine::TextAlign::MiddleLeft);
    ui::place(viewer.txtDetailSkill->rectTransform(), {330.f, -140.f}, ui::Anchor::kTopLeft);

    // The rows are 72 units high and placed 80 apart, from -296 down to -536, which leaves a gap
    // of 8. A further row would go at -616.
    viewer.go_Damage = &StatRow(body, "DAMAGE", -296.f, viewer.txtDamage, &viewer.txtDamageUp);
    viewer.go_DamagePerSecond = &StatRow(body, "PER HIT", -376.f, viewer.txtDamagePerSecend, &viewer.txtDamagePerSecendUp);
    viewer.go_Duration = &StatRow(body, "DURATION", -456.f, viewer.txtDuration, &viewer.txtDurationUp);
    // Cooldown shows its value only; without a growth label there is nothing for the viewer to
    // fill.
    viewer.go_CoolDown = &StatRow(body, "COOLDOWN", -536.f, viewer.txtCoolDown, nullptr);

    engine::Object& upgrade = ui::createNode("Upgrade", body, {900.f, 130.f}, {0.f, 40.f}, ui::Anchor::kBottom).object();
    viewer.go_Upgrade = &upgrade;
    viewer.btnUpgrade = &UpgradeParts::UpgradeButton(upgrade, {-180.f, 0.f});
    // The arrange button is a child of the upgrade block, so whatever hides go_Upgrade takes this
    // button away too.
    viewer.buttonSwap = &UpgradeParts::Button("Swap", upgrade, {300.f, 110.f}, ui::ButtonRole::kPrimary, "ARRANGE", {180.f, 0.f});

    // The unlock block of a locked skill, where the upgrade block of an unlocked one is.
    ui::Image& unlock = ui::createBox("Unlock", body, {900.f, 150.f}, ui::Palette::kPanelLight, {0.f, 30.f}, ui::Anchor::kBottom);
    viewer.go_Unlock = &unlock.object();
    viewer.txtLevelUnlockSkill = &UpgradeParts::Label("Level", unlock.object(), {460.f, 60.f}, 40.f, "", ui::Palette::kBad);
    ui::place(viewer.txtLevelUnlockSkill->rectTransform(), {30.f, 0.f}, ui::Anchor::kLeft);
    viewer.btnUnlock = &UpgradeParts::Button("UnlockButton", unlock.object(), {320.f, 110.f}, ui::ButtonRole::kGem, "", {-24.f, 0.f},
                                             ui::Anchor::kRight);
    engine::Object& price = viewer.btnUnlock->object();
    // Hides what the button came with, its empty caption included, to make room for a caption
    // above a price. It must run before the new children are added, or they would be hidden as
    // well.
    for (const auto& child : price.children()) child->setActive(false);
    UpgradeParts::Label("Caption", price, {200.f, 50.f}, 36.f, "UNLOCK", Color::black(), {0.f, 24.f});
    ui::Image& gem = ui::createSpriteImage("Gem", price, {40.f, 40.f}, "Sprites/Currency/Gem");
    gem.setRaycastTarget(false);
    // Gem and price share the lower line at -24, while the caption stands on the upper one at +24.
    gem.rectTransform().setAnchoredPosition({-50.f, -24.f});
    viewer.txtPriceUnlock = &UpgradeParts::Label("Price", price, {120.f, 50.f}, 36.f, "", Color::black(), {20.f, -24.f});
    return root.addComponent<PanelDetailSkillController>();
}

PanelUnlockSkillController& BuildUnlocked(engine::Object& parent) {
    engine::Object& root = ui::createUIObject("SkillUnlocked", parent).object();
    engine::Object& body = ui::createWindow(root, {760.f, 600.f}, "NEW SKILL");
    PanelUnlockSkillController& popup = root.addComponent<PanelUnlockSkillController>();
    ui::Image& frame = ui::createSpriteImage("Frame", body, {200.f, 200.f}, "Sprites/UI/FrameEmpty");
    frame.rectTransform().setAnchoredPosition({0.f, 40.f});
    ui::Image& icon = ui::createImage("Icon", frame.object(), {150.f, 150.f});
    icon.setPreserveAspect(true);
    popup.imageSkill = &icon;
    popup.textSkillName = &UpgradeParts::Label("Name", body, {640.f, 60.f}, 44.f, "", ui::Palette::kTitle, {0.f, -110.f});
    ui::Button& ok = UpgradeParts::Button("Ok", body, {260.f, 100.f}, ui::ButtonRole::kPrimary, "OK", {0.f, 40.f}, ui::Anchor::kBottom);
    // The lambda captures the object that `root` refers to, not the local name, so it stays valid
    // after this function returns for as long as the object lives. Closing only deactivates the
    // popup, so the same one can be filled and shown again.
    ok.onClick.add(&root, [&root] { root.setActive(false); });
    return popup;
}

} // namespace SkillsTemplate
