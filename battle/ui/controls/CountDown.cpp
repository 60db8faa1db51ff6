/*
 * Runs a cool-down from Start to End, with Tick lowering the remaining time and a second timer
 * limiting how often the label is rewritten.
 */
#include "battle/ui/controls/CountDown.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/ui/TextFormat.h"


std::string CountDown::SecondsText(float seconds) { return floatText(seconds); }

void CountDown::Start() {
    tempCountDown = timeCountDown;
    if (engine::ui::Text* text = txtCountDown.get()) text->setText(SecondsText(timeCountDown));
    Show(true);
    canCountDown = true;
}

void CountDown::End() {
    Show(false);
    canCountDown = false;
}

bool CountDown::Tick(float dt, float speed) {
    if (!canCountDown) return false;
    tempCountDown -= dt * speed;
    // Only reported here: the flag stays set, so Tick keeps returning true each frame until the
    // caller runs End.
    const bool ended = tempCountDown <= 0.f;
    tempCountDownUpdateUI -= dt * speed;
    if (tempCountDownUpdateUI <= 0.f) {
        tempCountDownUpdateUI = 1.f;
        if (engine::ui::Text* text = txtCountDown.get()) {
            // The cast drops the fraction and the 1 rounds up: 4.3 seconds left shows 5, and 0.4
            // shows 1.
            text->setText(std::to_string(static_cast<int>(tempCountDown) + 1));
        }
    }
    return ended;
}

void CountDown::Show(bool visible) {
    if (engine::ui::Text* text = txtCountDown.get()) text->object().setActive(visible);
    if (engine::ui::Image* fade = i_FadeSkill.get()) fade->object().setActive(visible);
}
