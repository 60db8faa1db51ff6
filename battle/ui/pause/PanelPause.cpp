/*
 * Stops the battle clock while the pause panel is up and carries out the player's choice. Its
 * start wires the buttons, fills the two sound labels and works out the replay price once, leaving
 * it in fuelPlay for OnClickReplay. Enabling sets the time scale to 0 and takes the back key.
 * Resume, menu, a replay and the back key leave through ClosePanel, which sets the scale to 1, so
 * the next scene is loaded with the clock running.
 */
#include "battle/ui/pause/PanelPause.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/pause/PanelHelpIngame.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/AbsController.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/data/Skin.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/ZorvexInterstitial.h"

#include <algorithm>
#include <string>

namespace {

void showSwitch(const engine::Ref<engine::ui::Text>& text, bool off) {
    if (engine::ui::Text* t = text.get()) t->setText(std::string(off ? GameString::OFF : GameString::ON));
}

} // namespace

// Adds a price for the zone of ten levels to a surcharge for the difficulty. Levels 1 to 10 give
// zone 0 and level 11 gives (11 - 1) / 10 = 1. Both indices are clamped, so a level or mode past
// the end of its table pays that table's last entry.
int ReplayFuelCost(int level, LEVEL_DIFFICULT difficult) {
    const int zone = std::clamp((level - 1) / 10, 0, static_cast<int>(GameConst::FUEL::FUEL_MINUS.size()) - 1);
    const int mode = std::clamp(static_cast<int>(difficult), 0, static_cast<int>(GameConst::FUEL::FUEL_BETWEEN_2_MODE.size()) - 1);
    return GameConst::FUEL::FUEL_MINUS[static_cast<std::size_t>(zone)] +
           GameConst::FUEL::FUEL_BETWEEN_2_MODE[static_cast<std::size_t>(mode)];
}

void PanelPause::start() {
    BattleScreen::Wire(buttonMenu, this, &PanelPause::OnClickMenu);
    BattleScreen::Wire(buttonResume, this, &PanelPause::OnClickResume);
    BattleScreen::Wire(buttonReplay, this, &PanelPause::OnClickReplay);
    BattleScreen::Wire(buttonHelp, this, &PanelPause::OnClickHelp);
    BattleScreen::Wire(btnMusic, this, &PanelPause::OnMusicChange);
    BattleScreen::Wire(btnSound, this, &PanelPause::OnSoundChange);
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        showSwitch(txtMusicState, audio->mute());
        showSwitch(txtSoundState, audio->quiet_mode());
    }
    fuelPlay = ReplayFuelCost(Context::levelSelect, Context::difficultSelect);
    const Skin* skin = BattleScreen::CurrentSkin();
    // The cast drops the fraction, so the saving rounds down: a cost of 10 with RewardEnegry 0.25
    // saves 2, leaving fuelPlay at 8 and fuelBonusPlay at 2. Without a skin nothing is saved.
    const int saving = skin ? static_cast<int>(skin->RewardEnegry * static_cast<float>(fuelPlay)) : 0;
    fuelPlay -= saving;
    fuelBonusPlay = saving;
    if (engine::ui::Text* text = textFuel.get()) text->setText("x" + std::to_string(fuelPlay));
}

void PanelPause::onEnable() {
    engine::Time::setTimeScale(0.f);
    BackKey::Listen(*this, BackKey::Layer::Panel, [this] {
        ClosePanel();
        return true;
    });
}

void PanelPause::onDisable() { BackKey::Forget(*this); }

void PanelPause::ClosePanel() {
    engine::Time::setTimeScale(1.f);
    object().setActive(false);
}

void PanelPause::OnClickResume() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    ClosePanel();
}

void PanelPause::OnClickMenu() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    ClosePanel();
    BattleScreen::LoadMainMenu();
    ZorvexInterstitial::Instance().ShowAd();
}

void PanelPause::OnClickReplay() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    UserProfileController* profile = BattleScreen::Profile();
    const int fuel = profile ? profile->GetQuantitySimpleData(USER_DATA_SIMPLE::FUEL) : 0;
    // Fuel equal to the price is enough: 8 held against 8 leaves 0 and passes. Without a profile
    // the fuel counts as 0, so a positive price ends in the question box. That branch returns
    // before ClosePanel, so the battle stays paused behind the question and the shop.
    if (fuel - fuelPlay < 0) {
        ConfirmBox::Setup().AddMessageYesNo(GameString::NOT_ENOUGH_ENEGRY_TITLE, GameString::NOT_ENOUGH_ENEGRY_CONTENT,
                                            [] {
                                                GUIManager& gui = GUIManager::Instance();
                                                if (AbsController* shop = gui.fuelController.get()) {
                                                    shop->InitFirst();
                                                    shop->object().setActive(true);
                                                }
                                            },
                                            {}, GameString::GET_MORE, GameString::NO);
        return;
    }
    ClosePanel();
    // The price is taken before the battle reloads, and as a negative change because UpdateFuel is
    // given a difference, not a new total.
    if (profile) profile->UpdateFuel(-fuelPlay);
    BattleScreen::ReloadBattle();
    ZorvexInterstitial::Instance().ShowAd();
}

void PanelPause::OnClickHelp() {
    if (PanelHelpIngame* help = GUIManager::Instance().panelHelpIngame.get()) help->object().setActive(true);
}

void PanelPause::OnMusicChange() {
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        audio->MuteButton();
        // The label is read back from the audio after the switch, so it shows the state really in
        // force.
        showSwitch(txtMusicState, audio->mute());
    }
}

void PanelPause::OnSoundChange() {
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        audio->QuietButton();
        showSwitch(txtSoundState, audio->quiet_mode());
    }
}
