/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle. Setters
 * and pointer input alike end in set(), which clamps, stores, redraws and then notifies. Pointer
 * positions are turned into a fraction of the track first, and a reversed direction flips that
 * fraction both when reading the pointer and when placing the anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::clampValue(float value) const {
    float v = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float value, bool notify) {
    float v = clampValue(value);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, because a new range moves its place: 5 sits at 0.5 in
    // 0..10 but at 0.25 in 0..20. Listeners are called last, so they see the new value and
    // anchors.
    updateVisuals();
    if (changed && notify) onValueChanged(value_);
}

void Slider::setRange(float minValue, float maxValue) {
    if (maxValue < minValue) {
        Log::warning("slider '", object().name(), "': range ", minValue, "..", maxValue, " is reversed; kept ", min_,
                     "..", max_);
        return;
    }
    // The stored value is put through set() again, so narrowing 0..10 to 0..5 turns 8 into 5 and
    // notifies. Equal bounds are accepted.
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
}

void Slider::setWholeNumbers(bool value) {
    wholeNumbers_ = value;
    set(value_, true);
}

// An empty range reads as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ == min_ ? 0.f : (value_ - min_) / (max_ - min_); }

void Slider::setNormalizedValue(float value) { setValue(min_ + (max_ - min_) * math::clamp01(value)); }

void Slider::setDirection(SliderDirection direction) {
    direction_ = direction;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* rect) {
    fill_ = rect;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handle_ = rect;
    updateVisuals();
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fill_.get()) {
        Vec2 min{0.f, 0.f}, max{1.f, 1.f};
        // At 0.25 the fill spans 0 to 0.25 along the axis, or 0.75 to 1 when reversed. The other
        // axis stays fully stretched.
        if (reversed()) {
            setAxisOf(min, a, 1.f - t);
        } else {
            setAxisOf(max, a, t);
        }
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handle_.get()) {
        Vec2 min{0.f, 0.f}, max{1.f, 1.f};
        float at = reversed() ? 1.f - t : t;
        // Equal minimum and maximum anchors pin the handle to one point of the track.
        setAxisOf(min, a, at);
        setAxisOf(max, a, at);
        handle->setAnchors(min, max);
    }
}

void Slider::followPointer(const PointerEventData& event) {
    // The track is the parent of the fill (or handle), as the slider builds them.
    RectTransform* part = fill_ ? fill_.get() : handle_.get();
    // The fill's own rectangle changes with the value, so the pointer is measured against its
    // parent, or against the slider itself when there is no part or no parent.
    RectTransform* track = part ? part->parentRect() : nullptr;
    if (!track) track = &rectTransformOf(object());
    Rect r = track->rect();
    Vec2 local = track->screenToLocal(event.position);
    int a = axis();
    float length = axisOf(r.size(), a);
    if (length <= 0.f) return;
    // On a track from -100 to 100 a pointer at -50 gives 0.25, which is 0.75 when reversed.
    // Pointers beyond the ends clamp to them.
    float t = math::clamp01((axisOf(local, a) - axisOf(r.min(), a)) / length);
    setNormalizedValue(reversed() ? 1.f - t : t);
}

void Slider::onPointerDown(PointerEventData& event) {
    // This override hides the base handler, so the press is passed on before the value jumps to
    // the pointer.
    Selectable::onPointerDown(event);
    if (isInteractable()) followPointer(event);
}

void Slider::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& event) {
    // Checked on every drag event, so a slider disabled in mid-drag stops following the finger.
    if (isInteractable()) followPointer(event);
}

} // namespace engine::ui
