/*
 * Holds the skill popup's widgets and passes its taps on. InitFirst sends upgrade, close and
 * unlock straight to the controller, while swap is handled here because it opens another panel.
 * The remaining methods only change how widgets look; the controller decides when to call them and
 * with what values.
 */
#include "hero_screens/skills/PanelDetailSkillViewer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/skills/PanelDetailSkillController.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"

void PanelDetailSkillViewer::InitFirst(PanelDetailSkillController& controller) {
    detailSkillController = &controller;
    if (ButtonUpgrade* upgrade = btnUpgrade.get()) {
        if (engine::ui::Button* button = upgrade->button.get()) button->onClick.add(&controller, &PanelDetailSkillController::OnUpgradeSkill);
    }
    ScreenParts::Wire(buttonSwap, this, &PanelDetailSkillViewer::OnClickSwap);
    if (engine::ui::Button* close = btnClose.get()) close->onClick.add(&controller, &PanelDetailSkillController::OnClose);
    if (engine::ui::Button* unlock = btnUnlock.get()) unlock->onClick.add(&controller, &PanelDetailSkillController::OnUnlockSkill);
}

void PanelDetailSkillViewer::OnClickSwap() {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    PanelDetailSkillController* controller = detailSkillController.get();
    PanelSwapSkillController* swap = swapSkillController.get();
    // The controller's skill is null until its Init has found a record, so no hero is known before
    // that.
    if (!controller || !controller->skill || !swap) return;
    // Uses the hero the skill belongs to, and fills the panel before it is shown.
    swap->Init(controller->skill->CharacterID);
    swap->object().setActive(true);
}

// The text is rewritten and its visibility set on each call, so a growth left from the previous
// skill does not linger: 3 is shown, 0 is hidden.
void PanelDetailSkillViewer::SetGrowth(const engine::Ref<engine::ui::Text>& text, float value) {
    ScreenParts::SetText(text, formatText(GameString::ADD_NUMBER, generalText(value)));
    ScreenParts::Show(text, value > 0.f);
}

void PanelDetailSkillViewer::SetStateUnlockButton(bool canUnlock) {
    engine::ui::Button* button = btnUnlock.get();
    if (!button) return;
    engine::ui::Image* face = button->object().getComponent<engine::ui::Image>();
    if (!face) return;
    face->setRaycastTarget(canUnlock);
    const auto& sprites = GameDatabase::Instance().dataResource.prizeButton;
    // If the resource table has no sprite for this state, the old face stays, but the tap setting
    // above has already changed.
    if (auto it = sprites.find(canUnlock ? TYPE_PRIZE_BUTTON::YELLOW : TYPE_PRIZE_BUTTON::GRAY_1); it != sprites.end()) {
        face->setSpriteName(it->second);
    }
}

void PanelDetailSkillViewer::ShowEffectUpgrade() {
    engine::Object* effect = effectUpgrade.get();
    if (!effect) return;
    // Shown again from the start, so a quick second upgrade plays it again.
    effect->setActive(false);
    effect->setActive(true);
}
