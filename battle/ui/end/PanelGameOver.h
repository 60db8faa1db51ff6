#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {
class Button;
}
class AbsNotify;

// The defeat panel of a story level. Every button leaves for the lobby, telling it what to
// open through the Context flags.
class PanelGameOver final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buttonForge, buttonHero, buttonMenu, buttonReplay;
    // The lobby's badges on the way-back buttons (a hero to upgrade, a stone to forge).
    std::vector<engine::Ref<AbsNotify>> notifies;

    void OnClickForge();
    void OnClickUpgrade();
    void onClickMenu();
    void OnClickReplay();

    void onEnable() override;

private:
    // The button sound, the panel hidden and the clock running again.
    void Leave();
    bool wired_ = false;
};
