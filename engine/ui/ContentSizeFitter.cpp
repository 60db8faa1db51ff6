/*
 * Sizes its own rect to the minimum or preferred size its layout reports, one axis at a time.
 * Changing a mode only marks the layout dirty; the resize happens in fitAxis().
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    markLayoutDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    fit_[1] = mode;
    markLayoutDirty();
}

void ContentSizeFitter::fitAxis(int axis) {
    // Axis 0 is horizontal and 1 vertical, matching the setters. An unconstrained axis keeps its
    // current size.
    if (fit_[axis] == FitMode::Unconstrained) return;
    RectTransform& rect = rectTransformOf(object());
    float size = fit_[axis] == FitMode::MinSize ? layoutMinSize(rect, axis) : layoutPreferredSize(rect, axis);
    rect.setSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

void ContentSizeFitter::onEnable() { attachUIPart(*this); }
void ContentSizeFitter::onDisable() { detachUIPart(*this); }

} // namespace engine::ui
