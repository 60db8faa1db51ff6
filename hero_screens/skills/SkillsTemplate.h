#pragma once

namespace engine {
class Object;
}

class PanelDetailSkillController;
class PanelSkillController;
class PanelSwapSkillController;
class PanelUnlockSkillController;
class SkillItem;
class SkillSwapReady;

// The skill family's parts of the hero screen, in canvas units of the 1920x1080 reference screen.
namespace SkillsTemplate {

inline constexpr float kCell = 150.f;

void BuildCell(engine::Object& root, SkillItem& cell);
void BuildReadyCell(engine::Object& root, SkillSwapReady& cell);
// The skill tab's panel with its swap button; the swap panel it opens is made on `popups`.
PanelSkillController& BuildList(engine::Object& parent, engine::Object& popups);
PanelDetailSkillController& BuildDetail(engine::Object& parent, PanelSwapSkillController& swap);
PanelUnlockSkillController& BuildUnlocked(engine::Object& parent);

} // namespace SkillsTemplate
