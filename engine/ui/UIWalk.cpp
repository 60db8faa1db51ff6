/*
 * Holds the rules by which groups, masks and nested canvases affect what lies below them. Each
 * apply step takes the value handed down by the parent and returns the value after this node, so a
 * walk threads it from call to call. The inherited functions replay those steps over the
 * ancestors, for a walk that starts partway down the tree.
 */
#include "engine/ui/UIWalk.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine::ui {
namespace {

// The ancestors of an object that are UI objects, outermost first.
std::vector<const RectTransform*> rectsAbove(const Object& object) {
    std::vector<const RectTransform*> chain;
    // The object itself is left out, since the walk applies its own groups. An ancestor without a
    // RectTransform is skipped but does not end the climb.
    for (const Object* o = object.parent(); o; o = o->parent()) {
        if (const RectTransform* rt = findRectTransform(*o)) chain.push_back(rt);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

} // namespace

const RectTransform* walkableChild(const Object& child) {
    if (!child.activeInHierarchy()) return nullptr;
    const RectTransform* rt = findRectTransform(child);
    if (!rt) return nullptr;
    if (const Canvas* c = rt->parts().canvas; c && c->overrideSorting()) return nullptr;
    return rt;
}

// An inherited 0.5 and a group at 0.4 give 0.2; if the group ignores its parents the result is
// 0.4.
float applyGroupAlpha(const RectTransform& node, float alpha) {
    for (const CanvasGroup* group : node.parts().groups) {
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    }
    return alpha;
}

// Once blocked, a subtree stays blocked until a group that ignores its parents decides anew from
// its own setting alone.
bool applyGroupBlocking(const RectTransform& node, bool blocked) {
    for (const CanvasGroup* group : node.parts().groups) {
        blocked = group->ignoreParentGroups() ? !group->blocksRaycasts() : blocked || !group->blocksRaycasts();
    }
    return blocked;
}

std::optional<ClipRect> applyMask(const RectTransform& node, const Transform::Matrix& toScreen, const Rect& rect,
                                  std::optional<ClipRect> clip) {
    if (!node.parts().mask) return clip;
    Vec2 corners[4] = {toScreen.apply({rect.x, rect.y, 0.f}).xy(),
                       toScreen.apply({rect.x, rect.y + rect.height, 0.f}).xy(),
                       toScreen.apply({rect.x + rect.width, rect.y + rect.height, 0.f}).xy(),
                       toScreen.apply({rect.x + rect.width, rect.y, 0.f}).xy()};
    ClipRect own{corners[0], corners[0]};
    // The clip is the upright box around the four transformed corners, so a turned mask clips more
    // loosely than its shape: a 100 by 100 square turned 45 degrees gives a box about 141 wide.
    for (Vec2 c : corners) {
        own.min = {std::min(own.min.x, c.x), std::min(own.min.y, c.y)};
        own.max = {std::max(own.max.x, c.x), std::max(own.max.y, c.y)};
    }
    if (!clip) return own;
    ClipRect both{{std::max(own.min.x, clip->min.x), std::max(own.min.y, clip->min.y)},
                  {std::min(own.max.x, clip->max.x), std::min(own.max.y, clip->max.y)}};
    // Areas that do not overlap would give max below min. With 0..10 against 20..30, min is 20 and
    // max 10; max is raised to 20, leaving zero width.
    both.max = {std::max(both.max.x, both.min.x), std::max(both.max.y, both.min.y)};
    return both;
}

float inheritedGroupAlpha(const Object& object) {
    float alpha = 1.f;
    for (const RectTransform* rt : rectsAbove(object)) alpha = applyGroupAlpha(*rt, alpha);
    return alpha;
}

bool inheritedGroupBlocking(const Object& object) {
    bool blocked = false;
    for (const RectTransform* rt : rectsAbove(object)) blocked = applyGroupBlocking(*rt, blocked);
    return blocked;
}

} // namespace engine::ui
