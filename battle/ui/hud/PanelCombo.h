#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

// The combo counter: hits on enemies less than 2.5 s apart count up; from the second counted
// hit the panel slides in, and 2.6 s without a hit slides it out again. Game time throughout.
class PanelCombo final : public engine::Component {
public:
    // The panel's right edge from the screen's right edge; hidden, the whole panel (260 wide)
    // lies past the edge, so no sliver of it shows.
    static constexpr float kShownX = -150.f;
    static constexpr float kHiddenX = 300.f;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kHideAfter = 2.6f;

    engine::Ref<engine::ui::Text> textCombo;
    // Pulsed on every counted hit.
    engine::Ref<engine::ui::RectTransform> animatorText;
    engine::Ref<engine::ui::RectTransform> rect;
    float timeLastCombo = 0.f;
    int currentCombo = 0;
    bool isOn = false;

    void ShowCombo();
    void Hide();

    void onEnable() override;
    void update() override;

private:
    void Slide(float x);
};
