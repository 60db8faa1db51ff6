/*
 * Fills and drives the shop cells that have a single buy button. InitFirst stores the pack's
 * identity and controller, hooks the button and writes the captions; a click then goes through the
 * virtual OnClickBuy. A paid cell passes its pack straight to the controller, while the free cell
 * requests a video and claims the pack only when that video has finished.
 */
#include "lobby/shop/ShopOneOptionElements.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/shop/ShopController.h"
#include "lobby/widgets/FreeVideoWait.h"

namespace Quillor::Shop {

namespace {

constexpr FreeVideoWait kFreeGold{.maxPerDay = GameConst::SHOP::MAX_PLAY_VIDEO_FREE_COIN,
                                  .waitSeconds = GameConst::SHOP::TIME_COUNT_DOWN_FREE_COIN,
                                  .reason = VideoReason::FREE_COIN,
                                  .watched = &PlayerPrefManager::TimeWatchFreeCoin,
                                  .setWatched = &PlayerPrefManager::SetTimeWatchFreeCoin,
                                  .start = &PlayerPrefManager::DayStartCountFreeCoin,
                                  .resetStart = &PlayerPrefManager::ResetTimeFreeCoin};

// Captions are optional, and an unset reference is skipped: the free gold cell, for one, is built
// without a price caption.
void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) t->setText(value);
}

} // namespace

void AbsShopOneOptionElement::InitFirst(int index, int id, ShopController& shop, const std::string& title,
                                        int amountGiven, const std::string& price) {
    controller = &shop;
    idPack = id;
    indexPack = index;
    amount = amountGiven;
    // InitFirst may run again on the same cell; without the flag each run would add another
    // handler and one click would buy more than once.
    if (!wired_) {
        wired_ = true;
        if (engine::ui::Button* buy = btnBuy.get()) buy->onClick.add(this, &AbsShopOneOptionElement::OnClickBuy);
    }
    SetTitle(title);
    SetPrice(price);
    SetAmount(amountGiven);
}

void AbsShopOneOptionElement::SetTitle(const std::string& title) { setText(txtTitle, title); }

void AbsShopOneOptionElement::SetPrice(const std::string& price) { setText(txPrice, price); }

void AbsShopOneOptionElement::SetAmount(int amountGiven) { setText(txtAmount, std::to_string(amountGiven)); }

void ShopGoldElement::OnClickBuy() {
    if (ShopController* shop = controller.get()) shop->OnClickBuyGold(indexPack, idPack);
}

void ShopGoldFreeElement::InitFirst(int index, int id, ShopController& shop, const std::string& title,
                                    int amountGiven, const std::string& price) {
    AbsShopOneOptionElement::InitFirst(index, id, shop, title, amountGiven, price);
    tempCounter = 1.f;
    // This method does not call Init, so the uses caption is not written here; a new day runs Init
    // and rewrites it.
    listening_.on(EventGlobalManager::Instance().newDay, this, &ShopGoldFreeElement::Init);
}

void ShopGoldFreeElement::Init() {
    const int watched = PlayerPrefManager::TimeWatchFreeCoin();
    // The caption counts the videos left, not those watched: with a limit of 5 and 2 watched it
    // reads (3/5).
    setText(txtTimeWatch, "(" + std::to_string(kFreeGold.maxPerDay - watched) + "/" + std::to_string(kFreeGold.maxPerDay) + ")");
    SetTimeRemain();
}

void ShopGoldFreeElement::SetTimeRemain() { kFreeGold.Show(txtTimeCountDown, btnBuy, btnCantClaim); }

void ShopGoldFreeElement::update() {
    if (kFreeGold.Tick(tempCounter)) SetTimeRemain();
}

void ShopGoldFreeElement::OnClickBuy() {
    // The callback captures a raw this and arrives after the video, so a Ref to the cell's
    // lifetime is passed along with it.
    kFreeGold.Request(engine::Ref<engine::Lifetime>(this), [this](ShowResult result) { HandleShowResult(result); });
}

void ShopGoldFreeElement::HandleShowResult(ShowResult result) {
    if (result != ShowResult::Finished) return;
    kFreeGold.Claim([this] {
        if (ShopController* shop = controller.get()) shop->OnClickVideoRewardCoin(indexPack, idPack);
    });
    // Init comes after Claim so that the caption and the wait are read from the save as the claim
    // left it. A video that did not finish returns above and changes nothing.
    Init();
}

} // namespace Quillor::Shop
