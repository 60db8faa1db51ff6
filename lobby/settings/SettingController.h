#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class SettingController;

// The settings popup's parts: the music and sound switches and the game's version.
class SettingViewer final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnMusic, btnSound;
    engine::Ref<engine::ui::Text> txtMusicState, txtSoundState, txtVersion;
    engine::Ref<SettingController> controller;

    void Wire(SettingController& owner);
    // "ON" or "OFF".
    void SetStateMusic(bool on);
    void SetStateSound(bool on);
    void SetVersionGame(const std::string& text);
};

// The settings popup (SETTING): music and sound on or off, stored by the audio assistant.
class SettingController final : public AbsExtraScreenController {
public:
    engine::Ref<SettingViewer> settingViewer;

    void InitFirst() override;
    void OnMusicChange();
    void OnSoundChange();
};

// The quit popup (QUIT_GAME): leaving closes the game.
class QuitGameController final : public AbsExtraScreenController {
public:
    engine::Ref<engine::ui::Button> btnLeave;

    void InitFirst() override;
    void QuitGame();
};
