#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The endless mode's result: the waves reached and the gold collected, credited once per Init.
class PanelFinishEndless final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textWave, textCoin;
    engine::Ref<engine::ui::Button> buttonMenu;

    // Reads the run from the level flow, counts it up and credits the gold.
    void Init();
    void Init(int wave, int gold);
    void GoToMenu();

    void start() override;
};
