/*
 * Builds the widget trees of the skin screens in code and stores the parts in the fields their
 * components work with. BuildCell and BuildEquipCell lay out the repeated cells, while BuildList
 * and BuildDetail make the containers and name the templates those cells come from. Widgets that
 * exclude each other are placed on the same spot, relying on the components to show the right one.
 * Nothing is filled or wired to a handler here; that is left to the InitFirst and Init methods.
 */
#include "hero_screens/skins/SkinsTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/skins/ItemEquipCollect.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/skins/PanelDetailSkinViewer.h"
#include "hero_screens/skins/PanelSkinController.h"
#include "hero_screens/skins/PanelUnlockByEquipController.h"
#include "hero_screens/skins/SkinItem.h"
#include "hero_screens/upgrade/UpgradeParts.h"

#include <string>

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

// Shared by the cell and the scroll grid in BuildList, so that the two sizes cannot drift apart.
constexpr Vec2 kSkinCell{220.f, 300.f};
constexpr float kEquipCell = 110.f;

// A picture that ignores taps, centred at pos.
ui::Image& Picture(const std::string& name, engine::Object& parent, Vec2 size, const std::string& sprite, Vec2 pos = {}) {
    ui::Image& image = ui::createSpriteImage(name, parent, size, sprite);
    // Taps go past the picture to what lies under it, which lets an avatar or icon sit on a
    // tappable plate or frame.
    image.setRaycastTarget(false);
    image.setPreserveAspect(true);
    image.rectTransform().setAnchoredPosition(pos);
    return image;
}

// A button's own caption hidden, for a face that shows a price instead.
void HideCaption(ui::Button& button) {
    // This hides every child the button has at the time of the call, so it must run before the
    // price blocks are added.
    for (const auto& child : button.object().children()) child->setActive(false);
}

// A caption over an amount, with the amount's currency icon when it has one, on the unlock button.
engine::Object& PriceBlock(ui::Button& button, const std::string& name, const std::string& caption, const std::string& icon,
                           engine::Ref<ui::Text>& amount) {
    // The block is a child of the button, so it is hidden along with it.
    engine::Object& block = ui::createNode(name, button.object(), {300.f, 110.f}).object();
    UpgradeParts::Label("Caption", block, {280.f, 50.f}, 36.f, caption, Color::white(), {0.f, 24.f});
    if (!icon.empty()) Picture("Icon", block, {44.f, 44.f}, icon, {-60.f, -24.f});
    // The new label is handed back through amount, which ties it to the viewer's field. With an
    // icon at -60 the text moves from 0 to 30 to make room; without one it stays centred.
    amount = &UpgradeParts::Label("Amount", block, {150.f, 50.f}, 36.f, "", Color::white(), {icon.empty() ? 0.f : 30.f, -24.f});
    return block;
}

} // namespace

namespace SkinsTemplate {

void BuildCell(engine::Object& root, SkinItem& cell) {
    ui::rectTransformOf(root).setSizeDelta(kSkinCell);
    // Made before the plate and 12 units larger each way, 232 by 312, so that it shows as a rim
    // around it when the skin is worn.
    ui::Image& highlight = ui::createBox("Highlight", root, kSkinCell + Vec2{12.f, 12.f}, ui::Palette::kGood);
    highlight.setRaycastTarget(false);
    cell.goHighlight = &highlight.object();
    ui::Image& plate = ui::createBox("Plate", root, kSkinCell, ui::Palette::kPanelLight);
    // The picture is the way to the skin's detail.
    plate.setRaycastTarget(true);
    // The button is on the plate because the avatar made next ignores taps and lets them through
    // to it.
    cell.btnInfo = &plate.object().addComponent<ui::Button>();
    cell.iSkin = &Picture("Avatar", plate.object(), {180.f, 180.f}, "", {0.f, 40.f});

    // The wear button, the worn label, the locked mark and the claim button share this size and
    // place; SetStateBtn shows one of them at a time.
    const Vec2 button{196.f, 80.f};
    const Vec2 low{0.f, 12.f};
    cell.btnSelect = &UpgradeParts::Button("Wear", plate.object(), button, ui::ButtonRole::kPrimary, "WEAR", low, ui::Anchor::kBottom);
    // The look is the button's own object, so hiding the look also takes the button away.
    cell.goSelect = &cell.btnSelect->object();
    ui::Text& worn = UpgradeParts::Label("Worn", plate.object(), button, 40.f, "WORN", ui::Palette::kGood);
    ui::place(worn.rectTransform(), low, ui::Anchor::kBottom);
    cell.goSelected = &worn.object();
    engine::Object& locked = ui::createNode("Locked", plate.object(), button, low, ui::Anchor::kBottom).object();
    Picture("Lock", locked, {56.f, 56.f}, "Sprites/UI/Lock", {-56.f, 0.f});
    UpgradeParts::Label("Text", locked, {120.f, 60.f}, 36.f, "INFO", Color::white(), {36.f, 0.f});
    cell.goUnlock = &locked;
    cell.btnClaim = &UpgradeParts::Button("Claim", plate.object(), button, ui::ButtonRole::kGold, "CLAIM", low, ui::Anchor::kBottom);
    cell.goClaim = &cell.btnClaim->object();
}

void BuildEquipCell(engine::Object& root, ItemEquipCollect& cell) {
    ui::rectTransformOf(root).setSizeDelta({kEquipCell, kEquipCell});
    // The empty frame is only a start: ItemEquipCollect::Init puts the frame of the piece's rarity
    // in its place.
    ui::Image& frame = ui::createSpriteImage("Frame", root, {kEquipCell, kEquipCell}, "Sprites/UI/FrameEmpty");
    cell.iFrame = &frame;
    // A piece not owned yet leads to the forge.
    cell.btnCraft = &frame.object().addComponent<ui::Button>();
    // The icon is 0.72 of the cell, about 79 of 110 units, which leaves the frame visible around
    // it.
    cell.iEquip = &Picture("Icon", frame.object(), {kEquipCell * 0.72f, kEquipCell * 0.72f}, "");
    ui::Image& veil = ui::createBox("Missing", frame.object(), {kEquipCell, kEquipCell}, Color{0.f, 0.f, 0.f, 0.55f});
    // The veil covers the whole frame, so without this it would take the taps meant for the craft
    // button beneath.
    veil.setRaycastTarget(false);
    cell.goCollect = &veil.object();
    ui::Image& tick = Picture("Collected", frame.object(), {44.f, 44.f}, "UI/Tick");
    ui::place(tick.rectTransform(), {-2.f, -2.f}, ui::Anchor::kTopRight);
    cell.goCollected = &tick.object();
}

PanelSkinController& BuildList(engine::Object& parent) {
    engine::Object& root = ui::createNode("Skins", parent, {740.f, 760.f}).object();
    engine::Object& grid = ui::createScrollGrid("Cells", root, {{740.f, 740.f}, kSkinCell, 3, true, {18.f, 24.f}, 14.f}, {0.f, 0.f},
                                                ui::Anchor::kTop);
    PanelSkinController& list = root.addComponent<PanelSkinController>();
    // Must be set before PanelSkinController::InitFirst, which sets up no cells when it is empty.
    list.transElementParent = &grid;
    list.skinItemPrefab = std::string(HeroScreenTemplates::SKIN_ITEM);
    return list;
}

PanelDetailSkinController& BuildDetail(engine::Object& parent) {
    engine::Object& root = ui::createUIObject("SkinDetail", parent).object();
    engine::Object& body = ui::createWindow(root, {1240.f, 880.f}, "");
    PanelDetailSkinViewer& viewer = root.addComponent<PanelDetailSkinViewer>();
    // The title is taken as the last child of the new window, so this has to come before anything
    // else is added to body. It starts empty and the controller writes the skin's name into it.
    viewer.txtName = body.children().back()->getComponent<ui::Text>();
    viewer.btnClose = &ui::createCloseButton("Close", body, 90.f);
    ui::place(ui::rectTransformOf(viewer.btnClose->object()), {-20.f, -20.f}, ui::Anchor::kTopRight);

    ui::Image& stage = ui::createBox("Stage", body, {340.f, 420.f}, ui::Palette::kPanelLight);
    // The stage runs from 50 to 390 across and the bonus column from 430 to 1190, which leaves 50
    // units free at each side of the 1240 wide window.
    ui::place(stage.rectTransform(), {50.f, -140.f}, ui::Anchor::kTopLeft);
    viewer.iAvatarSkin = &Picture("Avatar", stage.object(), {300.f, 380.f}, "");

    // The bonus rows in a column; hidden rows leave no gap.
    engine::Object& bonuses = ui::createNode("Bonuses", body, {760.f, 420.f}).object();
    ui::place(ui::rectTransformOf(bonuses), {430.f, -140.f}, ui::Anchor::kTopLeft);
    ui::VerticalLayoutGroup& column = bonuses.addComponent<ui::VerticalLayoutGroup>();
    column.setSpacing(8.f);
    column.setChildAlignment(engine::TextAlign::UpperLeft);
    // The kinds are made from the numbers 1 to 8, so the enum's values have to match this range. A
    // kind outside it gets no row, and SetStateEffect skips it.
    for (int k = 1; k <= 8; ++k) {
        const auto kind = static_cast<REWARD_BUY_SKIN>(k);
        ui::Image& row = ui::createBox("Bonus", bonuses, {740.f, 60.f}, ui::Palette::kPanelLight);
        // The row and its label are stored under the same kind, since SetStateEffect looks up
        // both: one to show or hide, the other to write the percent.
        viewer.rewardObject[kind] = &row.object();
        ui::Text& label = UpgradeParts::Label("Text", row.object(), {700.f, 56.f}, 38.f, "", Color{0.55f, 0.9f, 0.55f, 1.f}, {},
                                              engine::TextAlign::MiddleLeft);
        viewer.rewardText[kind] = &label;
    }

    // Wearing, for an unlocked skin.
    viewer.btnSelect = &UpgradeParts::Button("Wear", body, {320.f, 110.f}, ui::ButtonRole::kPrimary, "WEAR", {0.f, 50.f},
                                             ui::Anchor::kBottom);
    // The worn label below takes the same spot, as SetStateSkin never shows both.
    viewer.goSelect = &viewer.btnSelect->object();
    ui::Text& worn = UpgradeParts::Label("Worn", body, {320.f, 110.f}, 44.f, "WORN", ui::Palette::kGood);
    ui::place(worn.rectTransform(), {0.f, 50.f}, ui::Anchor::kBottom);
    viewer.goSelected = &worn.object();

    // The lock block of a locked skin: how to get it and the control of its condition.
    ui::Image& lock = ui::createBox("Lock", body, {1140.f, 260.f}, ui::Palette::kPanelLight, {0.f, 30.f}, ui::Anchor::kBottom);
    // Everything built on this box, from the texts to the buttons and the collection, disappears
    // with it once the skin is unlocked.
    viewer.golock = &lock.object();
    // A further condition would need a line here for its text, and its own case in both
    // SetConditionUnlock and CanClaim to offer a way to unlock.
    const struct {
        CONDITION_BUY_SKIN condition;
        const char* text;
    } ways[] = {{CONDITION_BUY_SKIN::GEM, "Unlock it with gems"},
                {CONDITION_BUY_SKIN::ADS, "Watch videos to unlock it"},
                {CONDITION_BUY_SKIN::EQUIP_COLLECTION, "Own every piece to claim it"}};
    for (const auto& way : ways) {
        ui::Text& text = UpgradeParts::Label("HowToGet", lock.object(), {560.f, 56.f}, 38.f, way.text, ui::Palette::kTitle, {},
                                             engine::TextAlign::MiddleLeft);
        // The texts lie on top of each other; SetObjectHowToGet leaves only the one of the skin's
        // condition visible.
        ui::place(text.rectTransform(), {30.f, -24.f}, ui::Anchor::kTopLeft);
        viewer.howToGet[way.condition] = &text.object();
    }
    // The unlock, claim and cannot-claim buttons share this size and place, and SetConditionUnlock
    // shows at most one of them.
    const Vec2 control{320.f, 110.f};
    const Vec2 right{-30.f, 0.f};
    viewer.btnUnlock = &UpgradeParts::Button("Unlock", lock.object(), control, ui::ButtonRole::kGem, "", right, ui::Anchor::kRight);
    // Must come before the two PriceBlock calls, or the new blocks would be hidden along with the
    // caption.
    HideCaption(*viewer.btnUnlock);
    viewer.goUnlockByGem = &PriceBlock(*viewer.btnUnlock, "ByGem", "UNLOCK", "Sprites/Currency/Gem", viewer.txtAmountGem);
    // Videos have no currency icon, so the watched count stands centred under its caption.
    viewer.goUnlockByVideo = &PriceBlock(*viewer.btnUnlock, "ByVideo", "WATCH VIDEO", "", viewer.txtAmountAds);
    viewer.btnClaim = &UpgradeParts::Button("Claim", lock.object(), control, ui::ButtonRole::kGold, "CLAIM", right, ui::Anchor::kRight);
    viewer.btnCantClaim = &UpgradeParts::Button("CantClaim", lock.object(), control, ui::ButtonRole::kNeutral, "CLAIM", right,
                                                ui::Anchor::kRight);
    // It looks like a claim button but takes no taps, and it stands in while pieces are still
    // missing.
    viewer.btnCantClaim->setInteractable(false);

    engine::Object& collection = ui::createNode("Collection", lock.object(), {760.f, 170.f}).object();
    // The block ends at 780 across, 10 units short of the button that starts at 790 (1140 - 30 -
    // 320). Its top is at 180, just where the how-to-get text ends (260 - 24 - 56).
    ui::place(ui::rectTransformOf(collection), {20.f, 10.f}, ui::Anchor::kBottomLeft);
    PanelUnlockByEquipController& pieces = collection.addComponent<PanelUnlockByEquipController>();
    pieces.txtAmountEquipCollect = &UpgradeParts::Label("Amount", collection, {740.f, 50.f}, 36.f, "", Color::white(), {},
                                                        engine::TextAlign::MiddleLeft);
    ui::place(pieces.txtAmountEquipCollect->rectTransform(), {10.f, 0.f}, ui::Anchor::kTopLeft);
    // The list is 120 units high, the cell's 110 plus 10, which with the 50 of the caption fills
    // the block's 170.
    pieces.transElementParent = &ui::createScrollList("Pieces", collection, {{760.f, kEquipCell + 10.f}, false, 12.f, 4.f}, {0.f, 0.f},
                                                      ui::Anchor::kBottom);
    pieces.itemEquip = std::string(HeroScreenTemplates::ITEM_EQUIP_COLLECT);
    viewer.unlockByEquipController = &pieces;
    // The controller has to be on the same object as the viewer, because its InitFirst finds the
    // viewer with getComponent.
    return root.addComponent<PanelDetailSkinController>();
}

} // namespace SkinsTemplate
