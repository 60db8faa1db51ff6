/*
 * Shows the result of an endless run and pays out its gold. The Init without arguments reads wave
 * and gold from the running LevelController and hands them to the other, which shows the ad, fills
 * the texts, credits and logs. Nothing here remembers a payout, so a second Init would credit the
 * gold again.
 */
#include "battle/ui/end/PanelFinishEndless.h"

#include "battle/ui/ScreenHelpers.h"
#include "battle/world/EndlessWaveController.h"
#include "battle/world/LevelController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/ZorvexInterstitial.h"

void PanelFinishEndless::start() {
    if (engine::ui::Button* b = buttonMenu.get()) b->onClick.add(this, &PanelFinishEndless::GoToMenu);
}

void PanelFinishEndless::Init() {
    const LevelController& level = LevelController::Instance();
    // The endless mode counts its waves itself; the story levels' counter stays at 0 there.
    const auto* endless = dynamic_cast<const EndlessWaveController*>(&level);
    Init(endless ? endless->GetLevel() : level.indexWave, level.numberCoinCollect);
}

void PanelFinishEndless::Init(int wave, int gold) {
    ZorvexInterstitial::Instance().ShowAd();
    BattleScreen::CountText(textWave, 0, wave, 0.5f);
    BattleScreen::CountText(textCoin, 0, gold, 1.f);
    // The whole amount is credited at once, without waiting for the number on screen to finish
    // counting.
    if (UserProfileController* profile = BattleScreen::Profile()) profile->UpdateCoin(gold);
    GameAnalytics::LogFinishEndless(wave);
    GameAnalytics::LogEarnCoin("rewardEndless", gold);
}

void PanelFinishEndless::GoToMenu() { BattleScreen::LoadMainMenu(); }
