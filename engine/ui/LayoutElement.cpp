/*
 * Stores one element's size overrides and marks the layout dirty only when a value differs from
 * the stored one. While enabled it is attached to its RectTransform's parts, where the layout
 * queries find it.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void LayoutElement::set(float& field, float value) {
    if (field == value) return;
    field = value;
    markLayoutDirty();
}

void LayoutElement::setIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    markLayoutDirty();
}

void LayoutElement::setLayoutPriority(int priority) {
    if (priority_ == priority) return;
    priority_ = priority;
    markLayoutDirty();
}

void LayoutElement::onEnable() { attachUIPart(*this); }
void LayoutElement::onDisable() { detachUIPart(*this); }

} // namespace engine::ui
