#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine::ui {
class Text;
}

// The banner that scrolls across the screen ("START", "VICTORY") and hides itself at the end
// of its run.
class PanelScrollIngame final : public engine::Component {
public:
    static constexpr float kScrollSeconds = 1.6f;

    engine::Ref<engine::ui::Text> textNotification;

    void ShowNotify(const std::string& message);
    void Disable();

private:
    engine::Routine Scroll();
};
