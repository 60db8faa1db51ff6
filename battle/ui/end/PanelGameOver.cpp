/*
 * Sets up the defeat panel the first time it is enabled and sends each button to the main menu.
 * The handlers share Leave, then set their Context flags before loading, so the flags are in place
 * when the menu starts.
 */
#include "battle/ui/end/PanelGameOver.h"

#include "battle/ui/ScreenHelpers.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/AbsNotify.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/services/ZorvexInterstitial.h"

void PanelGameOver::onEnable() {
    // A later enabling must not add the click handlers twice, nor repeat the ad and the sound.
    if (wired_) return;
    wired_ = true;
    ZorvexInterstitial::Instance().ShowAd();
    BattleScreen::Wire(buttonForge, this, &PanelGameOver::OnClickForge);
    BattleScreen::Wire(buttonHero, this, &PanelGameOver::OnClickUpgrade);
    BattleScreen::Wire(buttonMenu, this, &PanelGameOver::onClickMenu);
    BattleScreen::Wire(buttonReplay, this, &PanelGameOver::OnClickReplay);
    for (const auto& badge : notifies) {
        if (AbsNotify* b = badge.get()) b->Init();
    }
    AudioAssistant::Shot(TYPE_SOUND::LOSE_POP_UP);
}

void PanelGameOver::Leave() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    object().setActive(false);
    engine::Time::setTimeScale(1.f);
}

void PanelGameOver::onClickMenu() {
    Leave();
    BattleScreen::LoadMainMenu();
}

void PanelGameOver::OnClickReplay() {
    Leave();
    // Replay does not restart the battle from here: it goes through the menu with both level flags
    // set.
    Context::IsShowLevelPanel = true;
    Context::IsShowLevelDetail = true;
    BattleScreen::LoadMainMenu();
}

void PanelGameOver::OnClickUpgrade() {
    Leave();
    Context::IsShowCombine = true;
    BattleScreen::LoadMainMenu();
}

void PanelGameOver::OnClickForge() {
    Leave();
    Context::IsShowCraft = true;
    BattleScreen::LoadMainMenu();
}
