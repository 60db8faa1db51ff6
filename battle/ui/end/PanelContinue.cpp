/*
 * Runs one revive offer from its prices to its outcome. Init arms the offer through pending_ and
 * sets the prices, while enabling the panel starts the count-down. The free, gem, gold and video
 * paths end in Revive, and the give-up button and the spent count-down end in OnClickGiveup. Both
 * ask TakeAnswer first, so whichever comes first settles the offer and later calls fall through.
 * CountDown and CountVideo share timeCountDown, which lets a finished video prolong the running
 * count.
 */
#include "battle/ui/end/PanelContinue.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "battle/world/LevelController.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/RewardedVideoRequest.h"
#include "foundation/services/ZorvexRewardAds.h"

#include <string>

namespace {

void openShop(TAP_SHOP tab) { GUIManager::Instance().ShopIAP(tab); }

} // namespace

bool PanelContinue::IsTutorialOffer() {
    return PlayerPrefManager::IndexTUT() == 0 && Context::levelSelect == 1 &&
           Context::difficultSelect == LEVEL_DIFFICULT::NORMAL;
}

void PanelContinue::start() {
    for (const auto& counter : simpleDataObjs) {
        if (SimpleDataUIShow* c = counter.get()) c->Init(GameDatabase::Instance());
    }
    BattleScreen::Wire(buttonReviveFree, this, &PanelContinue::OnClickReviveFree);
    BattleScreen::Wire(buttonReviveByGem, this, &PanelContinue::OnClickReviveGem);
    BattleScreen::Wire(buttonReviveByGold, this, &PanelContinue::OnClickReviveByGold);
    BattleScreen::Wire(buttonReviveByVideo, this, &PanelContinue::OnClickReviveVideo);
    BattleScreen::Wire(buttonGiveUp, this, &PanelContinue::OnClickGiveup);
}

void PanelContinue::onEnable() {
    // Back from the shop, the holdings may cover a price now.
    ShowAffordable();
    // CountDown sets timeCountDown itself, so each enabling counts from the full time instead of
    // resuming an old number.
    startRoutine(CountDown());
}

void PanelContinue::Init(int numberRevive) {
    // Arms the offer; until this is set, TakeAnswer turns away the buttons and the count-down
    // alike.
    pending_ = true;
    if (PanelLevelDetail* detail = GUIManager::Instance().panelLevelDetail.get()) detail->StopCouting();
    // The argument counts earlier offers from 0, so the first offer reads "1/3" and the last
    // "3/3".
    BattleScreen::SetText(textRevive, std::to_string(numberRevive + 1) + "/" + std::to_string(kMaxOffers));
    currentVideo = 0;
    // The paid buttons are hidden in this branch, so it returns without working out any prices.
    if (IsTutorialOffer()) {
        BattleScreen::Show(buttonReviveFree, true);
        BattleScreen::Show(buttonReviveByGem, false);
        BattleScreen::Show(buttonReviveByGold, false);
        BattleScreen::Show(buttonReviveByVideo, false);
        return;
    }
    BattleScreen::Show(buttonReviveFree, false);
    BattleScreen::Show(buttonReviveByGem, true);
    BattleScreen::Show(buttonReviveByGold, true);
    // Videos are offered on the first two offers only, and only if one is ready at this moment;
    // the button is not updated when that changes later.
    BattleScreen::Show(buttonReviveByVideo, numberRevive <= 1 && ZorvexRewardAds::Instance().IsReady());
    // Doubles per earlier offer: 0, 1 and 2 give factors 1, 2 and 4. The argument must not be
    // negative, as it is a shift count.
    const int k = 1 << numberRevive;
    priceGem = GameConst::GEM_REVIVE * k;
    priceGold = GameConst::GOLD_REVIVE * k;
    priceVideo = k;
    BattleScreen::SetText(textVideo, std::to_string(priceVideo));
    BattleScreen::SetText(textPriceGem, std::to_string(priceGem));
    BattleScreen::SetText(textPriceGold, std::to_string(priceGold));
    // Enabling may have greyed the buttons by the previous prices, so they are marked again now
    // that the new ones are set.
    ShowAffordable();
}

void PanelContinue::ShowAffordable() {
    const UserProfileController* profile = BattleScreen::Profile();
    const auto mark = [profile](engine::ui::Button* button, USER_DATA_SIMPLE currency, int cost) {
        if (!button) return;
        // Holding exactly the price is enough. Without a profile the price counts as unaffordable.
        const bool cannotPay = !profile || profile->GetQuantitySimpleData(currency) < cost;
        // On enabling, the panel's children are not yet active in the hierarchy.
        for (engine::ui::Graphic* graphic : button->object().getComponentsInChildren<engine::ui::Graphic>(true)) {
            graphic->setGrey(cannotPay);
        }
    };
    mark(buttonReviveByGem.get(), USER_DATA_SIMPLE::GEM, priceGem);
    mark(buttonReviveByGold.get(), USER_DATA_SIMPLE::COIN, priceGold);
}

// Shows 5 down to 1, a second each, and gives up instead of showing 0. The loop rereads the field
// after each wait: if a video ends while "2" is on screen, the field goes from 1 back to 5 and the
// next number shown is 5.
engine::Routine PanelContinue::CountDown() {
    timeCountDown = kCountDownSeconds;
    while (timeCountDown > 0) {
        BattleScreen::SetText(textCountDown, std::to_string(timeCountDown));
        --timeCountDown;
        co_await engine::Wait::seconds(1.f);
    }
    // Harmless after a revive, since TakeAnswer then refuses the call.
    OnClickGiveup();
}

bool PanelContinue::TakeAnswer() {
    if (!pending_) return false;
    pending_ = false;
    return true;
}

// Returns silently once the offer is settled, so paying callers must check pending_ before they
// charge.
void PanelContinue::Revive() {
    if (!TakeAnswer()) return;
    object().setActive(false);
    LevelController::Instance().Revive();
}

void PanelContinue::OnClickReviveFree() { Revive(); }

bool PanelContinue::ReviveForGems(int gems) {
    UserProfileController* profile = BattleScreen::Profile();
    if (!profile || profile->GetQuantitySimpleData(USER_DATA_SIMPLE::GEM) < gems) return false;
    // Nothing is charged for a settled offer, and returning true keeps the caller from sending the
    // player to the shop.
    if (!pending_) return true;
    profile->UpdateGem(-gems);
    GameAnalytics::LogSpentGem("revive", gems);
    IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::REVIVE_BY_GEM, 1);
    Revive();
    return true;
}

void PanelContinue::OnClickReviveGem() {
    if (ReviveForGems(priceGem)) return;
    // Opening this box leaves pending_ set, so the offer can still be answered or run out.
    ConfirmBox::Setup().AddMessageYesNo(Context::NOT_ENOUGH_GEMS_TITLE, Context::NOT_ENOUGH_GEMS_CONTENT,
                                        [] { openShop(TAP_SHOP::CHEST_PACK); }, {}, GameString::OPEN_SHOP,
                                        GameString::NO);
}

void PanelContinue::OnClickReviveByGold() {
    UserProfileController* profile = BattleScreen::Profile();
    if (!profile || profile->GetQuantitySimpleData(USER_DATA_SIMPLE::COIN) < priceGold) {
        ConfirmBox::Setup().AddMessageYesNo(Context::NOT_ENOUGH_GOLD_TITLE, "Go Shop and buy more gold?",
                                            [] { openShop(TAP_SHOP::COIN_PACK); }, {}, GameString::OPEN_SHOP,
                                            GameString::NO);
        return;
    }
    // The first paid tap clears pending_ through Revive, so a second one stops here before the
    // gold is taken again.
    if (!pending_) return;
    profile->UpdateCoin(-priceGold);
    GameAnalytics::LogSpentCoin("revive", priceGold);
    Revive();
}

void PanelContinue::OnClickReviveVideo() {
    // The result comes back through a callback, so the panel is reached by a Ref that is checked
    // then, not by a bare pointer.
    engine::Ref<PanelContinue> self = this;
    RewardedVideoRequest::Show(VideoReason::REVIVE, [self](ShowResult result) {
        if (PanelContinue* panel = self.get()) panel->HandleShowResult(result);
    });
}

void PanelContinue::HandleShowResult(ShowResult result) {
    // Any other result leaves the video count and the clock as they were.
    if (result == ShowResult::Finished) CountVideo();
}

void PanelContinue::CountVideo() {
    // A video that ends after the offer was answered (the count-down gave up meanwhile)
    // must not bring the hero back behind the end panel.
    if (!pending_) return;
    // Gives the player the full time again to start the next video. With a price of 2, the first
    // video leaves "1" on the button and the second revives.
    timeCountDown = kCountDownSeconds;
    ++currentVideo;
    BattleScreen::SetText(textVideo, std::to_string(priceVideo - currentVideo));
    if (currentVideo >= priceVideo) Revive();
}

void PanelContinue::OnClickRevive() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // The free flag wins over the gem flag when both are set.
    if (isReviveFree) {
        Revive();
        return;
    }
    if (!isReviveByGem) {
        OnClickReviveVideo();
        return;
    }
    // Short of gems, this layout opens the shop at once, without a box.
    if (!ReviveForGems(price)) openShop(TAP_SHOP::CHEST_PACK);
}

void PanelContinue::OnClickGiveup() {
    if (!TakeAnswer()) return;
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    object().setActive(false);
    GUIManager& gui = GUIManager::Instance();
    LevelController& level = LevelController::Instance();
    // The defeat panel sets itself up on being enabled, while the endless one also needs Init to
    // read the run. Other modes open no result panel.
    if (level.gameMode == GameMode::NORMAL) {
        if (PanelGameOver* over = gui.panelGameOver.get()) over->object().setActive(true);
    } else if (level.gameMode == GameMode::ENDLESS) {
        if (PanelFinishEndless* endless = gui.panelFinishEndless.get()) {
            endless->object().setActive(true);
            endless->Init();
        }
    }
    if (engine::Object* controls = gui.canvasController.get()) controls->setActive(false);
    const UserProfileController* profile = BattleScreen::Profile();
    // A loss is logged only on the level stored in levelMaxPlayed for this difficulty: with 12
    // stored, losing level 7 logs nothing.
    if (profile && Context::levelSelect == profile->dataPlayer().levelMaxPlayed.get(Context::difficultSelect, 0)) {
        GameAnalytics::LogLevelLose(Context::levelSelect, Context::difficultSelect);
    }
}
