#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

// One pointer's state as the event system routes it; handlers get it with every event.
// Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    // Movement since the previous event of this pointer.
    Vec2 delta{};
    Vec2 pressPosition{};
    // Wheel: positive away from the user.
    Vec2 scrollDelta{};

    // The object under the pointer that receives enter and exit.
    Ref<Object> pointerEnter;
    // The object that took the press (its down handler, or its click handler).
    Ref<Object> pointerPress;
    // The raycast target that was hit at the press.
    Ref<Object> rawPointerPress;
    // The object that takes drags from this press.
    Ref<Object> pointerDrag;
    // The raycast target under the pointer now.
    Ref<Object> pointerCurrentRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    // A drag starts only past the event system's threshold; a potential-drag handler may
    // switch that off (sliders follow the finger at once).
    bool useDragThreshold = true;
};

} // namespace engine::ui
