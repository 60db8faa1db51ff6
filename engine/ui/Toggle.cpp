/*
 * Keeps a toggle's value, its check mark and its group in step. Clicks and both setters end in
 * set, where the group can undo a switch-off; enabling joins the group and disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::set(bool on, bool notify) {
    bool before = isOn_;
    if (on == isOn_) return;
    // Stored before the group is asked: anyTogglesOn has to see this toggle's new state, both here
    // and when notifyToggleOn calls set(false) on the others. If the last one on is switched off,
    // it is turned back on below, so isOn_ equals before and onValueChanged does not run.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_ || (g->keepsOneOn() && !g->anyTogglesOn())) {
            isOn_ = true;
            g->notifyToggleOn(*this, notify);
        }
    }
    showGraphic();
    if (notify && isOn_ != before) onValueChanged(isOn_);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->registerToggle(*this);
        if (isOn_) group->notifyToggleOn(*this, true);
    }
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData& /*event*/) {
    if (!isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(*this);
        if (isOn_) g->notifyToggleOn(*this, true);
    }
    showGraphic();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

} // namespace engine::ui
