/*
 * Tracks which pointers are down on a control and which are over it, and derives a visual state
 * from them. Nothing stores that state: currentState works it out on demand, and the setters and
 * pointer events call applyTransition to show it as a tint and an optional pressed scale. The tint
 * goes to the target graphic and to the added followers.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Keeps ids unique, so a repeated event for the same pointer does not count twice.
void add(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

} // namespace

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    applyTransition();
}

bool Selectable::isInteractable() const { return interactable_ && isActiveAndEnabled() && groupsAllowInteraction(object()); }

// Until a target is set explicitly, the object's first live graphic is looked up on each call. An
// explicit null is kept as no target and does not bring the lookup back.
Graphic* Selectable::targetGraphic() const {
    if (targetGraphicGiven_) return targetGraphic_.get();
    const RectTransform* rt = findRectTransform(object());
    return rt && !rt->parts().graphics.empty() ? rt->parts().graphics.front() : nullptr;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    // The old graphic is reset before the switch, because later transitions no longer reach it.
    if (Graphic* old = targetGraphic(); old && old != graphic) old->setTint(Color::white());
    targetGraphic_ = graphic;
    targetGraphicGiven_ = true;
    applyTransition();
}

void Selectable::setTransition(Transition transition) {
    transition_ = transition;
    if (transition_ == Transition::None) {
        if (Graphic* g = targetGraphic()) g->setTint(Color::white());
    }
    applyTransition();
}

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    applyTransition();
}

void Selectable::addTintedGraphic(Graphic* graphic) {
    if (!graphic) return;
    followers_.emplace_back(graphic);
    applyTransition();
}

void Selectable::setPressedScale(float scale) {
    pressedScale_ = std::clamp(scale, 0.5f, 1.f);
    applyTransition();
}

Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    bool inside = !pointersInside_.empty();
    // The same pointer must be both down and inside. If finger 1 presses and slides off while
    // finger 2 hovers, the control is highlighted, not pressed; sliding finger 1 back presses it
    // again.
    bool pressedInside = std::any_of(pointersDown_.begin(), pointersDown_.end(), [&](int id) {
        return std::find(pointersInside_.begin(), pointersInside_.end(), id) != pointersInside_.end();
    });
    if (pressedInside) return State::Pressed;
    return inside ? State::Highlighted : State::Normal;
}

void Selectable::applyTransition() {
    // Only a scale this control set is undone, so a tween or a layout owning it is left alone.
    bool press = pressedScale_ < 1.f && currentState() == State::Pressed;
    if (press != scaledDown_) {
        Vec3 s = object().transform().localScale();
        // Multiplies the current scale and later by the inverse: 0.9 going down, 1 / 0.9 coming
        // up. setPressedScale's lower limit of 0.5 rules out a division by zero.
        float f = press ? pressedScale_ : 1.f / pressedScale_;
        object().transform().setLocalScale({s.x * f, s.y * f, s.z});
        scaledDown_ = press;
    }
    Graphic* g = targetGraphic();
    if (!g || transition_ != Transition::ColorTint) return;
    Color c = colors_.normal;
    switch (currentState()) {
    case State::Normal:
        break;
    case State::Highlighted:
        c = colors_.highlighted;
        break;
    case State::Pressed:
        c = colors_.pressed;
        break;
    case State::Disabled:
        c = colors_.disabled;
        break;
    }
    float m = colors_.colorMultiplier;
    // Channels stop at 1: with a multiplier of 2, 0.4 becomes 0.8 and 0.7 becomes 1.
    Color tint{std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m), std::min(1.f, c.a * m)};
    g->setTint(tint);
    for (const Ref<Graphic>& follower : followers_) {
        if (Graphic* f = follower.get()) f->setTint(tint);
    }
}

void Selectable::onPointerDown(PointerEventData& event) {
    add(pointersDown_, event.pointerId);
    applyTransition();
}

void Selectable::onPointerUp(PointerEventData& event) {
    std::erase(pointersDown_, event.pointerId);
    applyTransition();
}

void Selectable::onPointerEnter(PointerEventData& event) {
    add(pointersInside_, event.pointerId);
    applyTransition();
}

void Selectable::onPointerExit(PointerEventData& event) {
    std::erase(pointersInside_, event.pointerId);
    applyTransition();
}

void Selectable::onEnable() { applyTransition(); }

void Selectable::onDisable() {
    // A hidden control is let go: no up or exit will come for the fingers on it.
    pointersDown_.clear();
    pointersInside_.clear();
    // With the pointers cleared this undoes a pressed scale. The normal tint has to come after it,
    // since this call may apply the disabled colour.
    applyTransition();
    if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->setTint(colors_.normal);
    for (const Ref<Graphic>& follower : followers_) {
        if (Graphic* f = follower.get(); f && transition_ == Transition::ColorTint) f->setTint(colors_.normal);
    }
}

} // namespace engine::ui
