/*
 * Builds the login calendar's object tree in code and registers the builder under the template's
 * name. BuildDailyLogin makes the window, the day row, the buttons and the hidden parts' owner,
 * BuildClaim makes the popup below the same root, and BuildDay is handed over as a factory for
 * later use. The builders create parts and store references to them; wiring the clicks and filling
 * in the data is left to the controllers and viewers.
 */
#include "lobby/dailylogin/DailyLoginTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/BackObj.h"
#include "lobby/dailylogin/ClaimDailyLoginController.h"
#include "lobby/dailylogin/ClaimDailyLoginViewer.h"
#include "lobby/dailylogin/DailyItem.h"
#include "lobby/dailylogin/DailyLoginController.h"
#include "lobby/dailylogin/DailyLoginViewer.h"
#include "lobby/shop/ShopParts.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

constexpr Vec2 kWindow{1760.f, 820.f};
// Most sizes and offsets inside a day cell are worked out from this, and the row's height too, so
// a change here moves them together.
constexpr Vec2 kCell{220.f, 330.f};

DailyItem& BuildDay(engine::Object& parent) {
    RectTransform& root = createUIObject("Day", parent, kCell);
    DailyItem& cell = root.object().addComponent<DailyItem>();
    // Larger than the plate by 16 in both directions and made before it, so a rim of 8 shows on
    // each side: 236 by 346 behind 220 by 330.
    Image& light = createBox("Highlight", root.object(), {kCell.x + 16.f, kCell.y + 16.f}, Palette::kGold);
    cell.hightlightItem = &light.object();
    Image& plate = createBox("Plate", root.object(), kCell, Palette::kPanelLight);
    cell.bgImage = &plate;
    // The waiting tint comes from the palette entry the plate is made with, so an unclaimed cell
    // keeps its look when SetRewarded(false) runs.
    cell.colorBgWait = Tint(Palette::kPanelLight).get();
    cell.colorBgRewarded = Tint(Palette::kNeutral).get();
    // The height is an offset from the plate's centre: 330 / 2 - 40 puts the caption at 125, 40
    // below the top edge.
    cell.txt_DayCount = &createText("DayCount", plate.object(), {kCell.x - 20.f, 56.f}, 40.f, "", Palette::kTitle,
                                    {0.f, kCell.y / 2.f - 40.f});
    Image& frame = createBox("Frame", plate.object(), {140.f, 140.f}, Palette::kPanel, {0.f, 20.f});
    Image& icon = createPicture(frame, {120.f, 120.f});
    icon.setPreserveAspect(true);
    cell.itemImage = &icon;
    cell.txt_itemNumber = &createText("Amount", plate.object(), {kCell.x - 20.f, 56.f}, 44.f, "", Color::white(), {0.f, -80.f});
    // The claimed mark and today's claim node share this place and size, from -165 to -95, flush
    // with the plate's bottom edge. They do not clash because a day below the saved index is
    // claimed and just the day at the index can be claimed.
    Image& done = createBox("Rewarded", plate.object(), {kCell.x - 24.f, 70.f}, Palette::kGood, {0.f, -130.f});
    createText("Caption", done.object(), {kCell.x - 40.f, 60.f}, 38.f, "CLAIMED", Color::white());
    cell.rewarded = &done.object();
    RectTransform& today = createNode("Today", plate.object(), {kCell.x - 24.f, 70.f}, {0.f, -130.f});
    cell.go_TodayClaim = &today.object();
    cell.btnClaim = &createTextButton("ClaimDay", today.object(), {kCell.x - 24.f, 70.f}, ButtonRole::kPrimary, "CLAIM");
    // The cell is returned without an owner; DailyLoginViewer calls InitConstant on it before
    // using it.
    return cell;
}

ClaimDailyLoginController& BuildClaim(engine::Object& root) {
    engine::Object& popup = createUIObject("Claim", root, {}).object();
    engine::Object& body = createWindow(popup, {900.f, 700.f}, "REWARD");
    // The popup's viewer and controller sit on the same object, which is also the one
    // OpenPanelClaim activates.
    ClaimDailyLoginViewer& viewer = popup.addComponent<ClaimDailyLoginViewer>();
    Image& frame = createBox("Frame", body, {240.f, 240.f}, Palette::kPanelLight, {0.f, 90.f});
    viewer.transReward = &frame.object();
    // The picture is 200 wide in a frame of 240, leaving a margin of 20, and keeps its aspect so
    // that icons of other shapes are not stretched.
    Image& icon = createPicture(frame, {200.f, 200.f});
    icon.setPreserveAspect(true);
    viewer.iReward = &icon;
    Image& star = createImage("Star", frame.object(), {72.f, 72.f});
    place(star.rectTransform(), {-4.f, -4.f}, Anchor::kTopRight);
    viewer.iStar = &star;
    viewer.txtAmountReward = &createText("AmountReward", body, {400.f, 80.f}, 60.f, "", Palette::kTitle, {0.f, -90.f});
    viewer.btnX2Value = &createTextButton("X2Video", body, {320.f, 110.f}, ButtonRole::kVideo, "x2 VIDEO", {-190.f, -240.f});
    viewer.btnClose = &createTextButton("ClaimClose", body, {320.f, 110.f}, ButtonRole::kPrimary, "OK", {190.f, -240.f});
    // Has to follow the creation of the close button, since the reference is dereferenced here.
    popup.addComponent<BackObj>().Init(*viewer.btnClose);
    return popup.addComponent<ClaimDailyLoginController>();
}

void BuildDailyLogin(engine::Object& root) {
    engine::Object& body = createWindow(root, kWindow, "DAILY LOGIN");
    // The viewer must be on the root beside the controller, because
    // DailyLoginController::InitFirst looks for it on its own object.
    DailyLoginViewer& viewer = root.addComponent<DailyLoginViewer>();
    // The row is 1680 by 370: 40 short of the window at either side, and tall enough for the 346
    // of a highlighted cell.
    viewer.transElementParent = &createScrollList("Days", body, {{kWindow.x - 80.f, kCell.y + 40.f}, false, 16.f, 20.f}, {0.f, 40.f});
    // Stored, not called: the number of days is known once the controller has loaded its records.
    viewer.itemElement = BuildDay;
    // Filled in by createTextButton, so that the viewer can recolour the button's caption on a
    // press.
    Text* caption = nullptr;
    viewer.btnClaim = &createTextButton("Claim", body, {360.f, 120.f}, ButtonRole::kPrimary, "CLAIM", {0.f, 80.f},
                                        Anchor::kBottom, &caption);
    viewer.txtClaim = caption;
    viewer.btnClose = &ShopParts::CloseWithBack(root, body);
    viewer.claimController = &BuildClaim(root);
    root.addComponent<DailyLoginController>().isPopUp = true;
    // The stack shows a panel as it is made.
    root.setActive(true);
}

} // namespace

namespace DailyLoginTemplate {

// Has to run before the panel is asked for by name.
void Register() { engine::Templates::add(std::string(kDailyLogin), BuildDailyLogin); }

} // namespace DailyLoginTemplate
