#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// The cool-down of a skill or potion button: its overlay, its seconds text and its timers.
// Time runs on scaled game time, so a paused battle freezes every cool-down.
struct CountDown {
    engine::Ref<engine::ui::Text> txtCountDown;
    engine::Ref<engine::ui::Image> i_FadeSkill;
    float timeCountDown = 0.f;
    bool canCountDown = false;
    float tempCountDown = 0.f;
    // Not reset when a cool-down starts, so the first refresh comes within the first second.
    float tempCountDownUpdateUI = 0.f;

    void Start();
    void End();
    // One frame of dt seconds at speed; true when the cool-down is over (the caller ends it).
    bool Tick(float dt, float speed);
    // The seconds text of a float as the default decimal text writes it: 10 -> "10", 7.5 -> "7.5".
    static std::string SecondsText(float seconds);

private:
    void Show(bool visible);
};
