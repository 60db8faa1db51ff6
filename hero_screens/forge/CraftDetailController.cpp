/*
 * Drives the craft popup by reading a piece's craft state and turning it into button, time and
 * price settings on the viewer. Init fills the fixed parts and then calls ShowState, which is also
 * the one place that recomputes everything when stones change or a countdown ends. While a craft
 * runs, update refreshes only the time left and the gem price on each call. The click handlers
 * pass the piece to CraftPurchase, play a sound for the outcome and close the panel on success, so
 * a refused purchase leaves the popup open.
 */
#include "hero_screens/forge/CraftDetailController.h"

#include "engine/core/Object.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/Equipment.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/forge/CraftDetailViewer.h"
#include "hero_screens/forge/CraftPurchase.h"

void CraftDetailController::InitFirst() {
    PanelDetailEquipController::InitFirst();
    // The base holds the viewer under its own type. If it is some other viewer the cast gives
    // null, and the users of `craftDetailViewer` below check for that.
    craftDetailViewer = dynamic_cast<CraftDetailViewer*>(detailEquipViewer.get());
    listening_.on(PlayerPrefManager::UpdateDataStone, this, &CraftDetailController::UpdateDataStone);
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnCombineStone, this, &CraftDetailController::UpdateDataStone);
    }
}

void CraftDetailController::Init(const Equipment& record) {
    // The base goes first: ShowState reads `equipment`, which this class never assigns itself.
    PanelDetailEquipController::Init(record);
    if (CraftDetailViewer* viewer = craftDetailViewer.get()) {
        viewer->SetUpMaterial(record);
        viewer->SetPriceCraft(record.GoldPrice);
    }
    ShowState();
}

void CraftDetailController::ShowState() {
    CraftDetailViewer* viewer = craftDetailViewer.get();
    if (!equipment || !viewer) return;
    // State, other craft and materials are read once up front, so all the buttons are set from the
    // same answers.
    const CRAFT_STATE state = CraftState::Of(*equipment);
    const bool idle = state == CRAFT_STATE::IDLE;
    const bool otherRuns = CraftPurchase::OtherCraftRuns(*equipment);
    const bool onHand = CraftPurchase::MaterialsOnHand(*equipment);
    isCompletedCountDown = state == CRAFT_STATE::DONE;
    canCountDown = state == CRAFT_STATE::RUNNING;
    viewer->SetTimeCraft(isCompletedCountDown ? 0.f : equipment->TimeWait);
    // Craft and craft now are never shown together. An idle piece with no other craft running
    // shows craft; idle while another runs shows craft now, pressable only with the materials on
    // hand; a running piece shows craft now; a done piece shows neither, only claim.
    viewer->SetStateActiveBtnCraft(idle && !otherRuns);
    viewer->SetStateClickBtnCraft(onHand);
    viewer->SetStateActiveBtnCraftNow((idle && otherRuns) || canCountDown);
    // A running craft needs no stones: its craft now can always be pressed.
    viewer->SetStateClickBtnCraftNow(canCountDown || onHand);
    viewer->SetStateActiveBtnClaim(isCompletedCountDown);
    // The price by the time left from the first show on, not only from the first frame.
    gemPrice = CraftPurchase::GemPrice(*equipment);
    viewer->SetPriceCraftNow(gemPrice);
    // Has to follow SetTimeCraft above, because both write the same two texts and the countdown
    // must win for a running craft.
    if (canCountDown) viewer->SetTimeLeft(CraftState::RemainingSeconds(*equipment));
}

void CraftDetailController::update() {
    if (!canCountDown || !equipment) return;
    CraftDetailViewer* viewer = craftDetailViewer.get();
    if (!viewer) return;
    // The craft ended since the last call. ShowState clears `canCountDown`, so this branch runs
    // once and later calls return at the top.
    if (CraftState::Of(*equipment) != CRAFT_STATE::RUNNING) {
        ShowState();
        return;
    }
    viewer->SetTimeLeft(CraftState::RemainingSeconds(*equipment));
    // The field feeds the label only; CraftNow is given the piece and not this number.
    gemPrice = CraftPurchase::GemPrice(*equipment);
    viewer->SetPriceCraftNow(gemPrice);
}

void CraftDetailController::OnClickCraft() {
    if (!equipment) return;
    const CRAFT_RESULT result = CraftPurchase::Craft(*equipment);
    if (result != CRAFT_RESULT::DONE) {
        // The shared not-enough-gold box, also for short stones, as the game has always shown.
        if (result == CRAFT_RESULT::NOT_ENOUGH_GOLD || result == CRAFT_RESULT::NOT_ENOUGH_STONES) Context::ShowPopupOpenShopCoin();
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (CraftDetailViewer* viewer = craftDetailViewer.get()) viewer->ShowEffectCraft();
    SetActivePanel(false);
}

void CraftDetailController::OnClickCraftNow() {
    if (!equipment) return;
    const CRAFT_RESULT result = CraftPurchase::CraftNow(*equipment);
    if (result != CRAFT_RESULT::DONE) {
        // Only a shortage of gems opens the gem shop box; other refusals give just the error
        // sound.
        if (result == CRAFT_RESULT::NOT_ENOUGH_GEMS) Context::ShowPopupOpenShopGem();
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    SetActivePanel(false);
}

void CraftDetailController::OnClickClaim() {
    if (!equipment) return;
    if (CraftPurchase::Claim(*equipment) != CRAFT_RESULT::DONE) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    SetActivePanel(false);
}

void CraftDetailController::UpdateDataStone(int) {
    // A closed popup skips the work, as the next Init sets up materials and buttons again.
    if (!equipment || !object().activeSelf()) return;
    if (CraftDetailViewer* viewer = craftDetailViewer.get()) viewer->SetUpMaterial(*equipment);
    ShowState();
}
