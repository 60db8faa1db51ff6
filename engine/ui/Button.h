#pragma once

#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that runs its listeners when the player taps it while it is interactable.
// Listeners are added and removed at any time, during a click too: a click runs the listeners
// that were there when it began.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Multicast<void()> onClick;

    // The player's tap: ignored unless live and interactable.
    void press();

    void onPointerClick(PointerEventData& event) override;
};

} // namespace engine::ui
