#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

// The defeat panel of a story level. Every button leaves for the lobby, telling it what to
// open through the Context flags.
class PanelGameOver final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buttonForge, buttonHero, buttonMenu, buttonReplay;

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
