/*
 * Makes a button click play SOUND_BUTTON through the static Shot, which does nothing while no
 * assistant is live.
 */
#include "foundation/core/sound/ButtonSound.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/sound/AudioAssistant.h"

void ButtonSound::onEnable() {
    if (wired_) return;
    // Set before the lookup, so an object without a Button is not searched again.
    wired_ = true;
    if (auto* button = object().getComponent<engine::ui::Button>()) {
        button->onClick.add(this, [] { AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON); });
    }
}
