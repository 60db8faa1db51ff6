#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

void layoutAxis(Object& node, int axis) {
    if (!node.activeInHierarchy() || !node.getComponent<RectTransform>()) return;
    for (ContentSizeFitter* fitter : node.getComponents<ContentSizeFitter>()) {
        if (fitter->isActiveAndEnabled()) fitter->fitAxis(axis);
    }
    for (LayoutGroup* group : node.getComponents<LayoutGroup>()) {
        if (group->isActiveAndEnabled()) group->setLayoutAlongAxis(axis);
    }
    for (const auto& child : node.children()) layoutAxis(*child, axis);
}

} // namespace

void rebuildLayout(Object& root) {
    layoutAxis(root, 0);
    layoutAxis(root, 1);
}

} // namespace engine::ui
