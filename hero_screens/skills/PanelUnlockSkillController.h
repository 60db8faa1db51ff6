#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

struct Skill;

// The small popup that announces a newly unlocked skill. The hub shows and fills it on every
// unlock and hides it on its next refresh; its close button is its template's.
class PanelUnlockSkillController final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textSkillName;
    engine::Ref<engine::ui::Image> imageSkill;

    void InitData(const Skill& skill);
};
