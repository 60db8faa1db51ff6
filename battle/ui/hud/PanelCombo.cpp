/*
 * Counts hits in ShowCombo and closes the panel from update once the last hit is too old. Both
 * measure from timeLastCombo, while isOn keeps a slide from being started again on every hit or
 * frame.
 */
#include "battle/ui/hud/PanelCombo.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/core/enums/GameConst.h"

#include <string>

void PanelCombo::onEnable() {
    currentCombo = 0;
    timeLastCombo = engine::Time::time();
}

void PanelCombo::ShowCombo() {
    const float now = engine::Time::time();
    // A late hit restarts the count at 1, not 0, since it is itself the first of a new combo; if
    // the panel is still out, it shows that 1.
    currentCombo = now - timeLastCombo < GameConst::PlayerConst::TIME_COUNT_COMBO_HIT ? currentCombo + 1 : 1;
    if (!isOn && currentCombo >= 2) {
        Slide(kShownX);
        isOn = true;
    }
    if (engine::ui::Text* text = textCombo.get()) text->setText(std::to_string(currentCombo));
    if (engine::ui::RectTransform* pulse = animatorText.get()) {
        // The "Combo" beat: the number pops and settles.
        pulse->transform().setLocalScale({1.3f, 1.3f, 1.f});
        engine::Tweens::scale(pulse->transform(), engine::Vec3{1.f, 1.f, 1.f}, 0.15f);
    }
    timeLastCombo = now;
}

void PanelCombo::Hide() {
    // Cleared at once, so the next update does not start the slide again.
    isOn = false;
    Slide(kHiddenX);
}

void PanelCombo::update() {
    if (isOn && engine::Time::time() - timeLastCombo > kHideAfter) Hide();
}

void PanelCombo::Slide(float x) {
    if (engine::ui::RectTransform* r = rect.get()) engine::Tweens::anchoredPositionX(*r, x, kSlideSeconds, engine::TimeBase::Scaled);
}
