#pragma once

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine {
class Object;
}

namespace engine::ui {

class RectTransform;

// Steps shared by the walks over a canvas (drawing, hits).

// The child's RectTransform when the walk goes into it: active, a UI object, and not a nested
// canvas that sorts on its own.
const RectTransform* walkableChild(const Object& child);
// Alpha after the object's live groups.
float applyGroupAlpha(const Object& node, float alpha);
// Whether hits are blocked after the object's live groups.
bool applyGroupBlocking(const Object& node, bool blocked);
// The clip after the object's mask, if it has a live one.
std::optional<ClipRect> applyMask(const Object& node, const Transform::Matrix& toScreen, const Rect& rect,
                                  std::optional<ClipRect> clip);

} // namespace engine::ui
