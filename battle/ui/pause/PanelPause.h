#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The pause panel: stops the battle clock on every show; resume, menu, a replay for its energy
// cost, the music and sound switches and the help panel.
class PanelPause final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buttonMenu, buttonResume, buttonReplay, buttonHelp, btnMusic, btnSound;
    engine::Ref<engine::ui::Text> txtMusicState, txtSoundState, textFuel;
    int fuelBonusPlay = 0;
    int fuelPlay = 1;

    // Time scale 1 and hidden.
    void ClosePanel();
    void OnClickResume();
    void OnClickMenu();
    void OnClickReplay();
    void OnClickHelp();
    void OnMusicChange();
    void OnSoundChange();

    void start() override;
    // While it shows, the back key closes it.
    void onEnable() override;
    void onDisable() override;
};

// The energy a battle of that level and difficulty costs before the skin's saving.
int ReplayFuelCost(int level, LEVEL_DIFFICULT difficult);
