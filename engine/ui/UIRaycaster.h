#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
class Graphic;
class UISystem;

struct UIRaycastHit {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    const Canvas* canvas = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// The topmost raycast target under a screen point: canvases from the top of the sorting down,
// and within one the reverse of the drawing order. Inactive objects, disabled graphics,
// graphics without raycastTarget, subtrees of groups that do not block raycasts, and parts
// clipped away by a mask are passed through.
UIRaycastHit raycastUI(const UISystem& ui, Vec2 screenPoint);

} // namespace engine::ui
