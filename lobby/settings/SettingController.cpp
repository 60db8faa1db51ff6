/*
 * Runs the settings popup and the quit popup. The settings controller wires the viewer's two
 * buttons to its own handlers, and the viewer only writes texts. The state lives in
 * AudioAssistant: a handler changes it there and reads it back for the label, so no second copy
 * can drift apart from it.
 */
#include "lobby/settings/SettingController.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"

namespace {

std::string onOff(bool on) { return std::string(on ? GameString::ON : GameString::OFF); }

} // namespace

void SettingViewer::Wire(SettingController& owner) {
    controller = &owner;
    ScreenParts::Wire(btnMusic, &owner, &SettingController::OnMusicChange);
    ScreenParts::Wire(btnSound, &owner, &SettingController::OnSoundChange);
}

void SettingViewer::SetStateMusic(bool on) { ScreenParts::SetText(txtMusicState, onOff(on)); }

void SettingViewer::SetStateSound(bool on) { ScreenParts::SetText(txtSoundState, onOff(on)); }

void SettingViewer::SetVersionGame(const std::string& text) { ScreenParts::SetText(txtVersion, text); }

void SettingController::InitFirst() {
    settingViewer = getComponent<SettingViewer>();
    SettingViewer* viewer = settingViewer.get();
    if (viewer) viewer->Wire(*this);
    AbsExtraScreenController::InitFirst();
    // Checked only now because the base InitFirst has to run even when the object has no viewer.
    if (!viewer) return;
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        // The assistant stores the off state, so both values are inverted for the labels: mute()
        // true shows OFF for music, and quiet_mode() true shows OFF for sound.
        viewer->SetStateMusic(!audio->mute());
        viewer->SetStateSound(!audio->quiet_mode());
    }
    viewer->SetVersionGame(formatText(GameString::VERSION_GAME, engine::Application::version()));
}

void SettingController::OnMusicChange() {
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        audio->MuteButton();
        if (SettingViewer* viewer = settingViewer.get()) viewer->SetStateMusic(!audio->mute());
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
}

void SettingController::OnSoundChange() {
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        audio->QuietButton();
        if (SettingViewer* viewer = settingViewer.get()) viewer->SetStateSound(!audio->quiet_mode());
    }
    // Requested after the switch, so the new sound state is already in force for this click.
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
}

void QuitGameController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    ScreenParts::Wire(btnLeave, this, &QuitGameController::QuitGame);
}

void QuitGameController::QuitGame() { engine::Application::quit(); }
