/*
 * Declares a draggable value control that adds a range, a direction and two optional visual parts
 * to the pressable base. All changes to the value pass through the private set(), which keeps the
 * number, the anchors and the listeners in step.
 */
#pragma once

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
// rectangle's anchors stretch from the start to the value; the handle's anchors sit at the value.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    // Called with the value after clamping and rounding, and only when it differs from the old
    // one.
    Multicast<void(float)> onValueChanged;

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    // Still clamps and moves the visuals; only the callback is left out.
    void setValueWithoutNotify(float value) { set(value, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool value);
    float normalizedValue() const;
    // Takes a fraction, clamped to 0..1, and maps it onto the range: 0.25 in 0..20 sets 5.
    void setNormalizedValue(float value);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection direction);

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* rect);

    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;

private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals();
    void followPointer(const PointerEventData& event);
    // 0 for the horizontal directions and 1 for the vertical ones, used to pick a vector
    // component.
    int axis() const;
    // True when the value grows from the right or the top, against the direction of the anchors.
    bool reversed() const;

    float min_ = 0.f;
    float max_ = 1.f;
    float value_ = 0.f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    // Either part may be absent; the code checks the reference each time it uses it.
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

} // namespace engine::ui
