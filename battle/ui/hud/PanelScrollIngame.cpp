/*
 * Shows a message on a banner whose routine slides it in, holds it, slides it out and then
 * deactivates the object.
 */
#include "battle/ui/hud/PanelScrollIngame.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

void PanelScrollIngame::ShowNotify(const std::string& message) {
    if (engine::ui::Text* text = textNotification.get()) text->setText(message);
    // Needed before each run, as the previous one ended with the object inactive.
    object().setActive(true);
    startRoutine(Scroll());
}

void PanelScrollIngame::Disable() { object().setActive(false); }

engine::Routine PanelScrollIngame::Scroll() {
    // Slides in from the right, holds, and leaves to the left; the end of the run hides it.
    if (engine::ui::RectTransform* rect = object().getComponent<engine::ui::RectTransform>()) {
        rect->setAnchoredPosition({900.f, rect->anchoredPosition().y});
        engine::Tweens::anchoredPositionX(*rect, 0.f, 0.3f, engine::TimeBase::Scaled);
        // The slide-in is not awaited, so this wait covers it: of 1.6 - 0.6 = 1.0 s, 0.3 s are the
        // slide and the rest is the hold.
        co_await engine::Wait::seconds(kScrollSeconds - 0.6f);
        engine::Tweens::anchoredPositionX(*rect, -900.f, 0.3f, engine::TimeBase::Scaled);
        // Lets the slide-out finish before the object is hidden.
        co_await engine::Wait::seconds(0.3f);
    } else {
        co_await engine::Wait::seconds(kScrollSeconds);
    }
    Disable();
}
