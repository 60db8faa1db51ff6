/*
 * Runs the bar for one craft, first as a countdown with a craft-now price, then as a finished
 * craft with a claim button. Init takes the piece and picks the look, and update refreshes the
 * time, fill and price until the state is no longer RUNNING, when it switches to the finished look
 * once. The clicks only start a purchase or ask for the detail popup. Hiding is left to the two
 * menu relays, which compare ids so that news about another piece does not close this bar.
 */
#include "hero_screens/forge/CraftProcessing.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Equipment.h"
#include "foundation/save/CraftState.h"
#include "hero_screens/forge/CraftPurchase.h"
#include "hero_screens/forge/CraftTimeText.h"

#include <string>

namespace {

// Changes transparency only; the group's object stays active.
void SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, bool shown) {
    if (engine::ui::CanvasGroup* g = group.get()) g->setAlpha(shown ? 1.f : 0.f);
}

} // namespace

void CraftProcessing::InitFirst() {
    ScreenParts::Wire(btnCraftNow, this, &CraftProcessing::OnClickCraftNow);
    ScreenParts::Wire(btnClaim, this, &CraftProcessing::OnClickClaim);
    ScreenParts::Wire(btnProcessingDetail, this, &CraftProcessing::OnClickProcessingDetail);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnCraftEquipmentNow, this, &CraftProcessing::OnCraftEquipmentNow);
        listening_.on(*menu, menu->OnCraftClaimCompleted, this, &CraftProcessing::OnCraftClaimCompleted);
    }
}

void CraftProcessing::Init(const Equipment& record) {
    // Only the address is kept, so the record has to outlive the bar's use of it; the craft list
    // passes one from the equipment table.
    equipment = &record;
    isCompletedCountDown = CraftState::Of(record) != CRAFT_STATE::RUNNING;
    SetStateClaim(isCompletedCountDown);
    SetStateCompletedCountDown(isCompletedCountDown);
    ScreenParts::ShowSprite(i_Equip, record.icon);
    // Called directly so that the bar opens with this piece's time, fill and price and not those
    // of the piece before it. For a finished craft it returns at once.
    update();
}

void CraftProcessing::SetStateClaim(bool done) {
    ScreenParts::Show(btnCraftNow, !done);
    ScreenParts::Show(btnClaim, done);
}

void CraftProcessing::SetStateCompletedCountDown(bool done) {
    SetAlpha(canvasTextComplted, done);
    SetAlpha(canvasHammer, !done);
    SetAlpha(canvasTextTime, !done);
    SetAlpha(canvasTextProcessing, !done);
    ScreenParts::Show(i_CountDownProgress, !done);
}

void CraftProcessing::update() {
    if (!equipment || isCompletedCountDown) return;
    // The clock ran out while the bar was up. Setting the flag first makes this switch happen
    // once, and later calls stop at the check above.
    if (CraftState::Of(*equipment) != CRAFT_STATE::RUNNING) {
        isCompletedCountDown = true;
        SetStateClaim(true);
        SetStateCompletedCountDown(true);
        return;
    }
    const double left = CraftState::RemainingSeconds(*equipment);
    if (engine::ui::Image* fill = i_CountDownProgress.get()) fill->setFillAmount(CraftState::RemainingShare(*equipment));
    if (engine::ui::Text* time = txtTimeProgress.get()) time->setText(CraftTimeText::Countdown(left));
    // Priced from the same `left` as the countdown text, so the two labels agree within a frame.
    gemPrice = CraftState::GemPriceNow(left);
    if (engine::ui::Text* price = txtPriceGetNow.get()) price->setText(std::to_string(gemPrice));
}

void CraftProcessing::OnClickCraftNow() {
    if (!equipment) return;
    // Success needs nothing more here: OnCraftEquipmentNow hides the bar when the relay names this
    // piece.
    if (CraftPurchase::CraftNow(*equipment) != CRAFT_RESULT::DONE) {
        Context::ShowPopupOpenShopGem();
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
    }
}

void CraftProcessing::OnClickClaim() {
    if (!equipment) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    CraftPurchase::Claim(*equipment);
}

void CraftProcessing::OnClickProcessingDetail() {
    EventMainMenuManager* menu = EventMainMenuManager::instance();
    // Goes out as a menu relay, which CraftController answers by opening the craft popup for this
    // id, so the bar needs no reference to the hub.
    if (menu && equipment) menu->OnSelectCraftEquipment.dispatch(equipment->ID);
}

void CraftProcessing::OnCraftEquipmentNow(const Equipment& record) {
    // With the bar on piece 9, a craft now of piece 4 leaves it up; only 9 hides it.
    if (equipment && record.ID == equipment->ID) object().setActive(false);
}

void CraftProcessing::OnCraftClaimCompleted(int id) {
    if (equipment && id == equipment->ID) object().setActive(false);
}
