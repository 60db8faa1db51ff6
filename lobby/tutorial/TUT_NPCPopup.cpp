/*
 * Shows the guide's line and hides it again. Switching the object on starts the growth through
 * onEnable, while ShowPopup sets the text, the side and an optional timer. TurnOffPopup shrinks
 * the popup and switches the object off at the end.
 */
#include "lobby/tutorial/TUT_NPCPopup.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"

void TUT_NPCPopup::onEnable() {
    // Stops a shrink that is still running, whose end would switch the popup off again.
    engine::Tweens::killAll(&transform());
    transform().setLocalScale({0.f, 0.f, 0.f});
    engine::Tweens::scale(object(), 1.f, kGrowSeconds).setUpdate(engine::TimeBase::Unscaled);
}

void TUT_NPCPopup::ShowPopup(const std::string& text, bool isRight, float timeDisable) {
    if (engine::ui::HorizontalLayoutGroup* row = layout.get()) {
        row->setChildAlignment(isRight ? engine::TextAlign::UpperRight : engine::TextAlign::UpperLeft);
    }
    if (engine::Object* figure = objNPC.get()) {
        if (isRight) {
            // The row lays its children out in order, so the last one stands on the right.
            figure->transform().setAsLastSibling();
        } else {
            figure->transform().setAsFirstSibling();
        }
    }
    if (engine::ui::Text* line = textTut.get()) line->setText(text);
    // The timer of an earlier line would otherwise cut this one short. A time of 0 or less starts
    // no new one.
    stopRoutine(turnOff_);
    if (timeDisable > 0.f) turnOff_ = startRoutine(TurnOffAfter(timeDisable));
}

void TUT_NPCPopup::TurnOffPopup() {
    engine::Tweens::killAll(&transform());
    engine::Tweens::scale(object(), 0.f, kGrowSeconds)
        .setUpdate(engine::TimeBase::Unscaled)
        .onComplete([this] { object().setActive(false); });
}

engine::Routine TUT_NPCPopup::TurnOffAfter(float seconds) {
    co_await engine::Wait::seconds(seconds);
    TurnOffPopup();
}
