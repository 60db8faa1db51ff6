/*
 * Runs the combine tab for one pair of stones, the one made and the one used up, and the number n
 * to make. Init chooses the pair, the plus and minus buttons change n, and StoneCombine does the
 * actual exchange. Whatever changes n or the held count ends in SetStateBtnCombine, which keeps
 * the combine button in step with the stock. Until Init has accepted a stone both pointers are
 * null, and the click handlers that need them do nothing with the stock.
 */
#include "hero_screens/forge/CombineDetailController.h"

#include "engine/core/Log.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/forge/CombineDetailViewer.h"
#include "hero_screens/forge/StoneCombine.h"
#include "hero_screens/forge/StoneLook.h"

#include <algorithm>

void CombineDetailController::InitFirst() {
    AbsController::InitFirst();
    combineDetailViewer = getComponent<CombineDetailViewer>();
    if (CombineDetailViewer* viewer = combineDetailViewer.get()) viewer->InitFirst(*this);
    // Lets the held count and the button follow changes to the stock that are reported while this
    // pair is chosen.
    listening_.on(PlayerPrefManager::UpdateDataStone, this, &CombineDetailController::UpdateDataStone);
}

void CombineDetailController::SetActivePanel(bool isActive) {
    AbsController::SetActivePanel(isActive);
    if (!isActive) return;
    // Sent after the base call, so listeners run once the panel's state has been set, and only on
    // showing.
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnOpenCombine.dispatch();
}

void CombineDetailController::Init(int idStone, int numberStoneCombine, bool raiseEvent) {
    const Stone* high = GameDatabase::Instance().stoneManager.GetStoneByID(idStone);
    const Stone* low = high ? StoneCombine::LowerOf(*high) : nullptr;
    // The checks come before the first assignment, so a refused stone leaves the old pair and
    // count intact.
    if (!high || !low || high->Rarity == RARITY::COMMON) {
        engine::Log::warning("forge: stone ", idStone, " is not made by combining; the combine detail stays as it was");
        return;
    }
    stoneHigh = high;
    stoneLow = low;
    // At least one stone is made: a request for 0 becomes 1.
    numberStoneNeed = std::max(1, numberStoneCombine);
    if (CombineDetailViewer* viewer = combineDetailViewer.get()) viewer->Init(*high, *low, numberStoneNeed);
    if (raiseEvent) {
        // Sends the lower stone, the one used up, not the stone that idStone names.
        if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectStoneToCombine.dispatch(low);
    }
    SetStateBtnCombine();
}

RARITY CombineDetailController::GetRarityLow(RARITY rarity) { return StoneCombine::GetRarityLow(rarity); }

int CombineDetailController::GetPriceCombine(RARITY rarity, int stoneNeed) { return StoneCombine::GetPriceCombine(rarity, stoneNeed); }

bool CombineDetailController::CheckEnoughStone() const {
    // Looks at stones only, not at gold. At four per stone made, n = 3 needs 12: holding 12
    // passes, 11 does not.
    return stoneLow && StoneLook::Held(stoneLow->ID) >= StoneCombine::kStonesPerMade * numberStoneNeed;
}

void CombineDetailController::SetStateBtnCombine() {
    if (CombineDetailViewer* viewer = combineDetailViewer.get()) viewer->SetStateClickBtnCombine(CheckEnoughStone());
}

void CombineDetailController::OnClickCombine() {
    if (!stoneHigh || !stoneLow) return;
    switch (StoneCombine::Combine(*stoneHigh, numberStoneNeed)) {
    // Reachable with the button enabled, since its state does not depend on gold; the player is
    // offered the coin shop.
    case COMBINE_RESULT::NOT_ENOUGH_GOLD:
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        Context::ShowPopupOpenShopCoin();
        return;
    case COMBINE_RESULT::NOT_ENOUGH_STONES:
    case COMBINE_RESULT::NOT_COMBINABLE: AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON); return;
    case COMBINE_RESULT::DONE: break;
    }
    AudioAssistant::Shot(TYPE_SOUND::COMBINE_STONE);
    CombineDetailViewer* viewer = combineDetailViewer.get();
    if (viewer) viewer->ShowEffectCombine();
    const int left = StoneLook::Held(stoneLow->ID);
    // With the last stone gone, a null selection is sent. stoneLow itself stays set, so the pair
    // remains on show and UpdateDataStone can still refresh it.
    if (left <= 0) {
        if (EventMainMenuManager* menu = EventMainMenuManager::instance()) menu->OnSelectStoneToCombine.dispatch(nullptr);
    }
    if (viewer) viewer->SetStoneLow(left, StoneCombine::kStonesPerMade * numberStoneNeed);
    SetStateBtnCombine();
}

void CombineDetailController::OnClickIncreaseStone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    ++numberStoneNeed;
    ShowNumber();
}

void CombineDetailController::OnClickDecreaseStone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // Stops at 1, so the needed count and the price never drop to zero through this button.
    if (numberStoneNeed <= 1) return;
    --numberStoneNeed;
    ShowNumber();
}

void CombineDetailController::ShowNumber() {
    CombineDetailViewer* viewer = combineDetailViewer.get();
    if (viewer) viewer->SetStoneNeedCombine(numberStoneNeed);
    // The number is shown even before a stone is chosen, but the stock and the price need the
    // pair. Init later overwrites an n clicked up in that state.
    if (!stoneHigh || !stoneLow) return;
    if (viewer) {
        viewer->SetStoneLow(StoneLook::Held(stoneLow->ID), StoneCombine::kStonesPerMade * numberStoneNeed);
        viewer->SetPriceCombine(*stoneHigh, numberStoneNeed);
    }
    SetStateBtnCombine();
}

void CombineDetailController::OnClickAddStone() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    EventMainMenuManager* menu = EventMainMenuManager::instance();
    // Passes the full amount needed, not the shortfall: with n = 2 and 5 held, it sends 8, not 3.
    if (menu && stoneLow) menu->OnClickOpenCraftDirection.dispatch(StoneInfo{stoneLow, StoneCombine::kStonesPerMade * numberStoneNeed});
}

void CombineDetailController::OnClickClose() { SetActivePanel(false); }

void CombineDetailController::UpdateDataStone(int idStone) {
    // The event carries the id of the stone that changed, and only the stone used up affects this
    // tab's count and button.
    if (!stoneLow || idStone != stoneLow->ID) return;
    if (CombineDetailViewer* viewer = combineDetailViewer.get()) {
        viewer->SetStoneLow(StoneLook::Held(idStone), StoneCombine::kStonesPerMade * numberStoneNeed);
    }
    SetStateBtnCombine();
}
