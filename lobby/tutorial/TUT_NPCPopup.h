#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class HorizontalLayoutGroup;
class Text;
} // namespace engine::ui

// The guide figure with its line of text: it grows in when shown and shrinks away when turned
// off, on unscaled time so it moves while the game is paused.
class TUT_NPCPopup final : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.2f;

    engine::Ref<engine::Object> objNPC;
    engine::Ref<engine::Object> objPanelText;
    engine::Ref<engine::ui::HorizontalLayoutGroup> layout;
    engine::Ref<engine::ui::Text> textTut;

    // The figure stands right of the text when isRight, else left of it; timeDisable > 0 turns the
    // popup off after that many seconds.
    void ShowPopup(const std::string& text, bool isRight, float timeDisable);
    void TurnOffPopup();

    void onEnable() override;

private:
    engine::Routine TurnOffAfter(float seconds);

    engine::RoutineHandle turnOff_;
};
