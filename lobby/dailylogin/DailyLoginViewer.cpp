/*
 * Passes the controller's per-day calls on to the right cell and its presses back to the
 * controller. InitConstant comes first: it makes the cells from the template's factory and wires
 * the buttons, and until then the indexed setters find no cell and do nothing. The popup hangs on
 * this view as well, so the controller reaches it through OpenPanelClaim.
 */
#include "lobby/dailylogin/DailyLoginViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ScreenParts.h"
#include "lobby/dailylogin/ClaimDailyLoginController.h"
#include "lobby/dailylogin/DailyItem.h"
#include "lobby/dailylogin/DailyLoginController.h"

void DailyLoginViewer::InitConstant(DailyLoginController& owner, int days) {
    controller = &owner;
    ScreenParts::Wire(btnClose, &owner, &DailyLoginController::OnClickClose);
    // Goes through the viewer, unlike the close button, because the press also recolours the
    // caption.
    ScreenParts::Wire(btnClaim, this, &DailyLoginViewer::OnClickClaim);
    engine::Object* parent = transElementParent.get();
    if (parent && itemElement) {
        // Starts from the cells already there, so a repeated call adds just what is lacking: with
        // 7 days the first call makes 7 and a second makes none. Surplus cells are not removed.
        for (int i = static_cast<int>(listItemElements.size()); i < days; ++i) {
            DailyItem& cell = itemElement(*parent);
            cell.InitConstant(owner);
            listItemElements.emplace_back(&cell);
        }
    }
    if (ClaimDailyLoginController* claim = claimController.get()) claim->InitFirst();
}

// Null for a negative index, one past the end, or a reference that no longer holds a cell, so
// callers test the result and not the index.
DailyItem* DailyLoginViewer::Cell(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < listItemElements.size() ? listItemElements[i].get() : nullptr;
}

void DailyLoginViewer::SetDayCount(int index, int day) {
    if (DailyItem* cell = Cell(index)) cell->SetDayCount(day);
}

void DailyLoginViewer::SetItemNumber(int index, int amount) {
    if (DailyItem* cell = Cell(index)) cell->SetItemNumber(amount);
}

void DailyLoginViewer::SetItemImage(int index, const std::string& sprite) {
    if (DailyItem* cell = Cell(index)) cell->SetItemImage(sprite);
}

void DailyLoginViewer::SetRewarded(int index, bool claimed) {
    if (DailyItem* cell = Cell(index)) cell->SetRewarded(claimed);
}

void DailyLoginViewer::SetHightlight(int index, bool on) {
    if (DailyItem* cell = Cell(index)) cell->SetHightlight(on);
}

void DailyLoginViewer::SetStateClaim(int index, bool claimable) {
    if (DailyItem* cell = Cell(index)) cell->SetStateClaim(claimable);
}

engine::Vec3 DailyLoginViewer::GetTransform(int index) const {
    if (DailyItem* cell = Cell(index)) return cell->GetTransform();
    // Without a cell the reward still needs a starting point, so the panel's own is used.
    return RewardFlyIn::PointOf(nullptr, *this);
}

void DailyLoginViewer::SetClaimable(bool claimable) {
    if (engine::ui::Button* button = btnClaim.get()) button->setInteractable(claimable);
}

void DailyLoginViewer::OpenPanelClaim(const DailyLogin& day, int stoneId) {
    ClaimDailyLoginController* claim = claimController.get();
    // The claim is already saved by now, so a missing popup costs the player the offer of a double
    // and not the reward.
    if (!claim) return;
    claim->object().setActive(true);
    claim->Init(day, stoneId);
}

void DailyLoginViewer::OnClickClaim() {
    if (engine::ui::Text* text = txtClaim.get()) text->setColor(COLOR_TEXT_CLAIM);
    if (DailyLoginController* owner = controller.get()) owner->OnClaimReward();
}
