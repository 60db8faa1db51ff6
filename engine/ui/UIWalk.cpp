#include "engine/ui/UIWalk.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

const RectTransform* walkableChild(const Object& child) {
    if (!child.activeInHierarchy()) return nullptr;
    if (const Canvas* c = child.getComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting()) {
        return nullptr;
    }
    return child.getComponent<RectTransform>();
}

float applyGroupAlpha(const Object& node, float alpha) {
    for (const CanvasGroup* group : node.getComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    }
    return alpha;
}

bool applyGroupBlocking(const Object& node, bool blocked) {
    for (const CanvasGroup* group : node.getComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        blocked = group->ignoreParentGroups() ? !group->blocksRaycasts() : blocked || !group->blocksRaycasts();
    }
    return blocked;
}

std::optional<ClipRect> applyMask(const Object& node, const Transform::Matrix& toScreen, const Rect& rect,
                                  std::optional<ClipRect> clip) {
    const RectMask2D* mask = node.getComponent<RectMask2D>();
    if (!mask || !mask->isActiveAndEnabled()) return clip;
    Vec2 corners[4] = {toScreen.apply({rect.x, rect.y, 0.f}).xy(),
                       toScreen.apply({rect.x, rect.y + rect.height, 0.f}).xy(),
                       toScreen.apply({rect.x + rect.width, rect.y + rect.height, 0.f}).xy(),
                       toScreen.apply({rect.x + rect.width, rect.y, 0.f}).xy()};
    ClipRect own{corners[0], corners[0]};
    for (Vec2 c : corners) {
        own.min = {std::min(own.min.x, c.x), std::min(own.min.y, c.y)};
        own.max = {std::max(own.max.x, c.x), std::max(own.max.y, c.y)};
    }
    if (!clip) return own;
    ClipRect both{{std::max(own.min.x, clip->min.x), std::max(own.min.y, clip->min.y)},
                  {std::min(own.max.x, clip->max.x), std::min(own.max.y, clip->max.y)}};
    both.max = {std::max(both.max.x, both.min.x), std::max(both.max.y, both.min.y)};
    return both;
}

} // namespace engine::ui
