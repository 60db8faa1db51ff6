/*
 * Shows one fuel pack and passes clicks on its button to the shop controller with the cell's index
 * and pack id. The free variant puts a video in between: a click requests it, and only a finished
 * video leads to the controller's payout. Its daily limit and waiting time are handled by one
 * shared set of rules.
 */
#include "lobby/fuel/FuelExchangeElement.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/fuel/FuelPackController.h"
#include "lobby/widgets/FreeVideoWait.h"

namespace {

// Holds only limits and the functions that read and write the saved count and start time. The
// progress is therefore kept in the preferences and not in the cell, and outlasts it.
constexpr FreeVideoWait kFreeFuel{.maxPerDay = GameConst::SHOP::MAX_PLAY_VIDEO_FREE_FUEL,
                                  .waitSeconds = GameConst::SHOP::TIME_COUNT_DOWN_FREE_FUEL,
                                  .textWhenWaitOver = true,
                                  .reason = VideoReason::FREE_FUEL,
                                  .watched = &PlayerPrefManager::TimeWatchFreeFuel,
                                  .setWatched = &PlayerPrefManager::SetTimeWatchFreeFuel,
                                  .start = &PlayerPrefManager::DayStartCountFreeFuel,
                                  .resetStart = &PlayerPrefManager::ResetTimeFreeFuel};

void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) t->setText(value);
}

} // namespace

void FuelExchangeElement::InitConstant(int cellIndex, FuelPackController& shop) {
    index = cellIndex;
    controller = &shop;
    // Index and controller are renewed on each call, but a second handler would make one click buy
    // twice. The handler is virtual, so the free cell's own OnClickChange runs through this same
    // binding.
    if (wired_) return;
    wired_ = true;
    if (engine::ui::Button* buy = btnBuy.get()) buy->onClick.add(this, &FuelExchangeElement::OnClickChange);
}

void FuelExchangeElement::Init(int packId) { id = packId; }

void FuelExchangeElement::OnClickChange() {
    if (FuelPackController* shop = controller.get()) shop->OnClickChange(index, id);
}

void FuelExchangeElement::SetAmountReward(int amount) { setText(txtAmoutReward, std::to_string(amount)); }

void FuelExchangeElement::SetAmountGemBuy(int gems) { setText(txtGemBuy, std::to_string(gems)); }

void FuelExchangeElement::SetTitle(const std::string& title) { setText(txtTitle, title); }

void FuelExchangeElement::SetFrame(const std::string& sprite) {
    if (engine::ui::Image* frame = iFrame.get()) frame->setSpriteName(sprite);
}

engine::Vec3 FuelExchangeElement::GetTranReward() const {
    return RewardFlyIn::PointOf(tranReward.get(), *this);
}

void FuelExchangeFreeElement::Init(int packId) {
    FuelExchangeElement::Init(packId);
    // Shows the waiting state at once instead of leaving it to a later tick.
    SetTimeRemain();
}

void FuelExchangeFreeElement::SetTimeRemain() { kFreeFuel.Show(txtTimeCountDown, btnBuy, btnCantClaim); }

void FuelExchangeFreeElement::update() {
    if (kFreeFuel.Tick(tempCounter)) SetTimeRemain();
}

void FuelExchangeFreeElement::OnClickChange() {
    // The result arrives later, when the cell may be gone. The lambda holds a bare this, so the
    // lifetime reference is passed along with it.
    kFreeFuel.Request(engine::Ref<engine::Lifetime>(this), [this](ShowResult result) { HandleShowResult(result); });
}

void FuelExchangeFreeElement::HandleShowResult(ShowResult result) {
    // A video that was skipped or failed pays nothing and does not reach Claim.
    if (result != ShowResult::Finished) return;
    kFreeFuel.Claim([this] {
        if (FuelPackController* shop = controller.get()) shop->OnClickVideoRewardFuel(index, id);
    });
    // Runs after the claim so that the cell shows the new wait.
    SetTimeRemain();
}
