#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

enum class MovementType {
    // The content may go anywhere.
    Unrestricted,
    // The content never leaves the viewport's edges (content smaller than the viewport stays
    // where its pivot puts it).
    Clamped,
};

// A scroll view: dragging or the wheel moves the content (a child of the viewport) inside the
// viewport, which clips it. With inertia the content keeps going after a drag, slowing by
// decelerationRate (the share of speed left after one second). Runs on unscaled time, so
// lists still scroll while the game is paused.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    Multicast<void(Vec2)> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // The clipping area; defaults to this object's rectangle. A mask is added to it.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void setVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType type) { movementType_ = type; }
    // Content shorter than the view rests in the view's middle instead of where its pivot puts it.
    bool centreShortContent() const { return centreShort_; }
    void setCentreShortContent(bool value) { centreShort_ = value; }
    bool inertia() const { return inertia_; }
    void setInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = math::clamp01(rate); }
    // Canvas units the content moves per wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float value) { scrollSensitivity_ = value; }

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    void stopMovement() { velocity_ = {}; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float value);

    void onInitializePotentialDrag(PointerEventData& event) override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

    void awake() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    // Content and viewport bounds in the viewport's space.
    Rect viewBounds() const;
    Rect contentBounds() const;
    // How far the content must move (in its parent's space) to respect the movement type if it
    // first moved by delta.
    Vec2 clampOffset(Vec2 delta) const;
    Vec2 cursorInContentParent(Vec2 screen) const;
    void setContentPosition(Vec2 position);
    void setNormalizedAxis(int axis, float value);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool inertia_ = true;
    bool centreShort_ = false;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40.f;

    Vec2 velocity_{};
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 dragStartCursor_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
};

} // namespace engine::ui
