/*
 * Finds the graphic under a point by a depth-first walk that runs backwards: last canvas first,
 * last child first, children before their parent's own graphics. The walk hands down the matrix to
 * the screen, the rectangle, the blocked flag and the clip, using the steps in UIWalk. The first
 * graphic to accept the point ends the whole search.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWalk.h"

#include <optional>

namespace engine::ui {
namespace {

// No clip means no limit. Points on the edge count as inside.
bool inside(const std::optional<ClipRect>& clip, Vec2 p) {
    return !clip || (p.x >= clip->min.x && p.x <= clip->max.x && p.y >= clip->min.y && p.y <= clip->max.y);
}

Graphic* hit(const RectTransform& node, const Transform::Matrix& toScreen, const Rect& rect, bool blocked,
             std::optional<ClipRect> clip, Vec2 point) {
    // A blocked node is still descended into, because a group further down that ignores its
    // parents can open its own subtree again.
    blocked = applyGroupBlocking(node, blocked);
    // The mask narrows only what the children get; the node's own graphics are tested against the
    // clip it inherited.
    std::optional<ClipRect> childClip = applyMask(node, toScreen, rect, clip);
    const auto& children = node.object().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const RectTransform* rt = walkableChild(**it);
        if (!rt) continue;
        if (Graphic* g = hit(*rt, toScreen * rt->localMatrixIn(rect), rt->rectIn(rect), blocked, childClip, point)) {
            return g;
        }
    }
    if (blocked || !inside(clip, point)) return nullptr;
    Vec2 local{};
    bool localKnown = false;
    const auto& graphics = node.parts().graphics;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* graphic = *it;
        if (!graphic->raycastTarget()) continue;
        // The matrix is inverted at most once per node, and only if the node has a raycast target.
        if (!localKnown) {
            local = toScreen.inverse().apply({point.x, point.y, 0.f}).xy();
            localKnown = true;
        }
        if (rect.contains(local) && graphic->hitsLocal(local, rect)) return graphic;
    }
    return nullptr;
}

} // namespace

UIRaycastHit raycastUI(const UISystem& ui, Vec2 screenPoint) {
    std::vector<const Canvas*> canvases = ui.sortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Object& root = (*it)->object();
        const RectTransform* rt = findRectTransform(root);
        if (!rt || !root.activeInHierarchy()) continue;
        // The walk starts at this canvas, so blocking by groups above it is gathered separately,
        // while the clip starts empty.
        if (Graphic* g = hit(*rt, rt->localToScreen(), rt->rect(), inheritedGroupBlocking(root), std::nullopt,
                             screenPoint)) {
            return {g, &g->object(), *it};
        }
    }
    return {};
}

} // namespace engine::ui
