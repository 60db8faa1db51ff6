#include "engine/ui/CanvasRenderer.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIWalk.h"

namespace engine::ui {
namespace {

void visit(const Object& node, const Transform::Matrix& toScreen, const Rect& rect, float alpha,
           std::optional<ClipRect> clip, UIDrawContext& context) {
    alpha = applyGroupAlpha(node, alpha);
    for (const auto& component : node.components()) {
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        context.begin(toScreen, rect, alpha, clip);
        graphic->populate(context);
    }
    clip = applyMask(node, toScreen, rect, clip);
    for (const auto& child : node.children()) {
        const RectTransform* rt = walkableChild(*child);
        if (!rt) continue;
        visit(*child, toScreen * rt->localMatrixIn(rect), rt->rectIn(rect), alpha, clip, context);
    }
}

} // namespace

float inheritedGroupAlpha(const Object& object) {
    std::vector<const Object*> chain;
    for (const Object* o = object.parent(); o; o = o->parent()) chain.push_back(o);
    float alpha = 1.f;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) alpha = applyGroupAlpha(**it, alpha);
    return alpha;
}

void drawCanvas(const Canvas& canvas, const CanvasSortKey& key, DrawList& list) {
    const Object& root = canvas.object();
    const RectTransform* rt = root.getComponent<RectTransform>();
    if (!rt || !root.activeInHierarchy()) return;
    UIDrawContext context(list, key);
    visit(root, rt->localToScreen(), rt->rect(), inheritedGroupAlpha(root), std::nullopt, context);
}

} // namespace engine::ui
