/*
 * Refits the row to its parent's width on every update, so a resized window needs no event. The
 * wrap state is settled first, because it decides which width the scale has to fit; setWrapped
 * moves panels only when that state changes.
 */
#include "battle/ui/hud/HudRowFit.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void HudRowFit::update() {
    engine::Object* parent = object().parent();
    if (!parent || naturalWidth <= 0.f) return;
    const float screen = engine::ui::rectTransformOf(*parent).width();
    // A zero width would make the scale 0 and break the division by it below.
    if (screen <= 0.f) return;
    setWrapped(wrapped && wrappedWidth > 0.f && screen < naturalWidth * wrapScale);
    const float scale = std::min(1.f, screen / (isWrapped_ ? wrappedWidth : naturalWidth));
    engine::ui::RectTransform& row = engine::ui::rectTransformOf(object());
    // Dividing by the scale keeps the row spanning the screen after shrinking: unwrapped, a screen
    // of 800 and a naturalWidth of 1000 give scale 0.8 and width 1000.
    row.setSizeDelta({screen / scale, row.sizeDelta().y});
    transform().setLocalScale({scale, scale, 1.f});
}

void HudRowFit::setWrapped(bool on) {
    if (on == isWrapped_ || !wrapped) return;
    // Captured before anything moves, so that unwrapping can restore these positions.
    if (on) {
        inLine_ = wrapped->anchoredPosition();
        belowAt_.clear();
        for (const auto& ref : below) belowAt_.push_back(ref ? ref->anchoredPosition() : engine::Vec2{});
    }
    isWrapped_ = on;
    wrapped->setAnchoredPosition(on ? wrappedAt : inLine_);
    for (std::size_t i = 0; i < below.size(); ++i) {
        if (engine::ui::RectTransform* under = below[i].get()) {
            under->setAnchoredPosition(on ? engine::Vec2{belowAt_[i].x, belowAt_[i].y - lineDrop} : belowAt_[i]);
        }
    }
}
