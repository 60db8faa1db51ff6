/*
 * Draws a canvas by a depth-first walk of its rect tree, passing matrix, rect, alpha and clip down
 * from parent to child. A node's graphics are added before its children's, which puts the children
 * on top.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIWalk.h"

namespace engine::ui {
namespace {

void visit(const RectTransform& node, const Transform::Matrix& toScreen, const Rect& rect, float alpha,
           std::optional<ClipRect> clip, UIDrawContext& context) {
    alpha = applyGroupAlpha(node, alpha);
    for (const Graphic* graphic : node.parts().graphics) {
        context.begin(toScreen, rect, alpha, clip);
        graphic->populate(context);
    }
    // Applied after the node's own graphics, so the mask clips the children but not the node.
    clip = applyMask(node, toScreen, rect, clip);
    for (const auto& child : node.object().children()) {
        const RectTransform* rt = walkableChild(*child);
        if (!rt) continue;
        visit(*rt, toScreen * rt->localMatrixIn(rect), rt->rectIn(rect), alpha, clip, context);
    }
}

} // namespace

void drawCanvas(const Canvas& canvas, const CanvasSortKey& key, DrawList& list) {
    const Object& root = canvas.object();
    const RectTransform* rt = findRectTransform(root);
    if (!rt || !root.activeInHierarchy()) return;
    UIDrawContext context(list, key);
    // The walk begins at the canvas, so the alpha of groups above a nested one has to be brought
    // in here.
    visit(*rt, rt->localToScreen(), rt->rect(), inheritedGroupAlpha(root), std::nullopt, context);
}

} // namespace engine::ui
