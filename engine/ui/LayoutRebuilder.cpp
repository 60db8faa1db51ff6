/*
 * Walks the tree once per axis, using the fitter and group registered in each RectTransform's
 * parts. An inactive object, or one without a RectTransform, ends the walk there and its whole
 * subtree keeps its layout.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

void layoutAxis(Object& node, int axis) {
    if (!node.activeInHierarchy()) return;
    const RectTransform* rt = findRectTransform(node);
    if (!rt) return;
    if (ContentSizeFitter* fitter = rt->parts().fitter) fitter->fitAxis(axis);
    if (LayoutGroup* group = rt->parts().layoutGroup) group->setLayoutAlongAxis(axis);
    for (const auto& child : node.children()) layoutAxis(*child, axis);
}

} // namespace

void rebuildLayout(Object& root) {
    layoutAxis(root, 0);
    layoutAxis(root, 1);
}

} // namespace engine::ui
