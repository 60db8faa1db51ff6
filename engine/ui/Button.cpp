/*
 * Sends pointer clicks through press(), which drops them while the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::press() {
    if (!isInteractable()) return;
    onClick();
}

void Button::onPointerClick(PointerEventData& /*event*/) { press(); }

} // namespace engine::ui
