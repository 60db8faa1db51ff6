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
// Alpha after the element's live groups.
float applyGroupAlpha(const RectTransform& node, float alpha);
// Whether hits are blocked after the element's live groups.
bool applyGroupBlocking(const RectTransform& node, bool blocked);
// The clip for the element's children, after its mask if it has a live one.
std::optional<ClipRect> applyMask(const RectTransform& node, const Transform::Matrix& toScreen, const Rect& rect,
                                  std::optional<ClipRect> clip);
// What the groups above an object pass down to it.
float inheritedGroupAlpha(const Object& object);
bool inheritedGroupBlocking(const Object& object);

} // namespace engine::ui
