#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <deque>

class AbsSkillButtonManager;
namespace engine::ui {
class Text;
}

namespace devtools {

// Holds the skill buttons and the texts of an input display; it does nothing itself.
class LogIgnoreInput final : public engine::Component {
public:
    engine::Ref<AbsSkillButtonManager> skillParameter;
    engine::Ref<engine::ui::Text> txtStateIgnore;
    engine::Ref<engine::ui::Text> txtButtonTouch;
    std::deque<engine::Ref<engine::ui::Text>> btnTouch{};
};

} // namespace devtools
