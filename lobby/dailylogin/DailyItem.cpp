/*
 * Forms the passive end of the calendar: setters turn a day's state into text, tint and
 * visibility, and a press on the cell is handed to DailyLoginController. InitConstant has to run
 * first, as it stores the owner and wires the button.
 */
#include "lobby/dailylogin/DailyItem.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "lobby/dailylogin/DailyLoginController.h"

void DailyItem::InitConstant(DailyLoginController& owner) {
    controller = &owner;
    ScreenParts::Wire(btnClaim, this, &DailyItem::OnClickClaim);
}

// The press carries no day number. The controller takes the day from the saved profile, so an
// outdated cell cannot claim its own day.
void DailyItem::OnClickClaim() {
    if (DailyLoginController* owner = controller.get()) owner->OnClaimReward();
}

void DailyItem::SetDayCount(int day) { ScreenParts::SetText(txt_DayCount, formatText(DAY_COUNT, day)); }

void DailyItem::SetItemNumber(int amount) { ScreenParts::SetText(txt_itemNumber, formatText(ITEM_COUNT, amount)); }

void DailyItem::SetItemImage(const std::string& sprite) { ScreenParts::ShowSprite(itemImage, sprite); }

void DailyItem::SetRewarded(bool claimed) {
    ScreenParts::Show(rewarded, claimed);
    if (engine::ui::Image* bg = bgImage.get()) bg->setColor(claimed ? colorBgRewarded : colorBgWait);
}

void DailyItem::SetHightlight(bool on) { ScreenParts::Show(hightlightItem, on); }

// The button is disabled as well as hidden with its node, so the two stay in step.
void DailyItem::SetStateClaim(bool claimable) {
    if (engine::ui::Button* button = btnClaim.get()) button->setInteractable(claimable);
    ScreenParts::Show(go_TodayClaim, claimable);
}

engine::Vec3 DailyItem::GetTransform() const { return RewardFlyIn::PointOf(nullptr, *this); }
