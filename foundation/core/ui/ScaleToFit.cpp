/*
 * Pins the body to its parent's top centre once, then recomputes its scale each update. The
 * top-centre pivot matters: scaling leaves the top edge in place and draws in the sides and
 * bottom.
 */
#include "foundation/core/ui/ScaleToFit.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void ScaleToFit::start() {
    engine::ui::RectTransform& rect = engine::ui::rectTransformOf(object());
    rect.setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect.setPivot({0.5f, 1.f});
    rect.setSizeDelta(designSize);
    rect.setAnchoredPosition({0.f, -topInset});
    update();
}

void ScaleToFit::update() {
    const engine::Object* parent = object().transform().parent() ? &object().transform().parent()->object() : nullptr;
    const engine::ui::RectTransform* area = parent ? engine::ui::findRectTransform(*parent) : nullptr;
    if (!area || designSize.x <= 0.f || designSize.y <= 0.f) return;
    const float height = area->height() - topInset - bottomInset;
    // A 1920x900 parent leaves 760 of height at the default insets, so the scale is 760/900, about
    // 0.84.
    const float scale = std::clamp(std::min(height / designSize.y, area->width() / designSize.x), 0.1f, 1.f);
    object().transform().setLocalScale({scale, scale, 1.f});
}
