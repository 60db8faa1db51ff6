/*
 * Routes tab changes through the toggle: SetTrue and SetFalse only set its value, and the change
 * event runs OnClickTap, which plays the sound, recolours the caption and shows or hides the
 * panel.
 */
#include "hero_screens/forge/ToggleItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/sound/AudioAssistant.h"

void ToggleItem::InitFirst() {
    AbsController::InitFirst();
    if (engine::ui::Toggle* toggle = btnTap.get()) {
        // Removing first keeps a single subscription if InitFirst runs again.
        toggle->onValueChanged.remove(this, &ToggleItem::OnClickTap);
        toggle->onValueChanged.add(this, &ToggleItem::OnClickTap);
    }
    if (AbsController* panel = tapController.get()) {
        panel->InitFirst();
        // The panel starts hidden and waits for a value change.
        panel->SetActivePanel(false);
    }
}

void ToggleItem::OnClickTap(bool isOn) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (engine::ui::Text* caption = txtTap.get()) caption->setColor(isOn ? colorTextOn : colorTextOff);
    if (AbsController* panel = tapController.get()) panel->SetActivePanel(isOn);
}

void ToggleItem::SetTrue() {
    if (engine::ui::Toggle* toggle = btnTap.get()) toggle->setIsOn(true);
}

void ToggleItem::SetFalse() {
    if (engine::ui::Toggle* toggle = btnTap.get()) toggle->setIsOn(false);
}
