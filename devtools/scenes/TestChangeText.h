#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace devtools {

// Counts a text from startValue to value over one second.
class TestChangeText final : public engine::Component {
public:
    static constexpr float kDuration = 1.f;

    engine::Ref<engine::ui::Text> textTest;
    int value = 0;
    int startValue = 0;

    void ChangeText();
};

} // namespace devtools
