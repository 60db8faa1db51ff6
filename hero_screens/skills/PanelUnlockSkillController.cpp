/*
 * Fills the unlock popup's icon and name from one skill record, then plays the pop-up sound; it
 * does not activate the panel.
 */
#include "hero_screens/skills/PanelUnlockSkillController.h"

#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/data/Skill.h"

void PanelUnlockSkillController::InitData(const Skill& skill) {
    ScreenParts::ShowSprite(imageSkill, skill.IconSkill);
    ScreenParts::SetText(textSkillName, skill.Name);
    AudioAssistant::Shot(TYPE_SOUND::OPEN_POP_UP);
}
