/*
 * Moves a content rectangle inside a viewport by changing its anchored position. Drag and wheel
 * input compute a wanted position, correct it with clampOffset and hand it to setContentPosition,
 * which respects the enabled axes and reports changes. The late update measures speed while a drag
 * lasts and spends it as inertia afterwards. Limits and normalized values both come from
 * contentBounds and viewBounds, measured in the viewport's space, so layouts are rebuilt before
 * the late update or a normalized setter reads them.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Gaps this small count as touching, so rounding in the matrix work does not cause endless tiny
// corrections.
constexpr float kEdgeSlack = 0.001f;
// Below this speed (canvas units a second) inertia stops.
constexpr float kRestSpeed = 1.f;

void addMask(RectTransform& rect) {
    if (!rect.object().getComponent<RectMask2D>()) rect.object().addComponent<RectMask2D>();
}

} // namespace

// Falls back to this object's own rectangle when no viewport is set or the one set is gone, so
// callers need no null check.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return &rectTransformOf(object());
}

void ScrollRect::setViewport(RectTransform* viewport) {
    viewport_ = viewport;
    if (viewport) addMask(*viewport);
}

void ScrollRect::awake() { addMask(*viewport()); }

// A drag left marked as running would make onBeginDrag refuse every later one, so it is dropped
// here together with the speed.
void ScrollRect::onDisable() {
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = {};
}

Rect ScrollRect::viewBounds() const { return viewport()->rect(); }

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content_.get();
    if (!c) return {};
    // Goes from content space to the screen and back into viewport space. All four corners are
    // taken because rotation or a negative scale can make any of them the extreme one.
    Transform::Matrix toView = viewport()->localToScreen().inverse() * c->localToScreen();
    Rect r = c->rect();
    Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 k : corners) {
        Vec2 p = toView.apply({k.x, k.y, 0.f}).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect bounds = Rect::fromMinMax(lo, hi);
    // Content smaller than the view counts as view-sized, placed by its pivot, so that it
    // rests where its pivot puts it (or in the middle) instead of sliding to an edge.
    Rect view = viewBounds();
    Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = axisOf(view.size(), axis) - axisOf(bounds.size(), axis);
        if (excess <= 0.f) continue;
        const float rest = centreShort_ ? 0.5f : axisOf(pivot, axis);
        // Shifts the box so that it coincides with the view exactly when the content is at rest.
        // With a view from -50 to 50 and content 40 tall with pivot y 1 touching the top, the
        // content's centre is 30 and the excess 60; 30 - 60 * 0.5 gives 0, the view's centre. A
        // rest of 0.5 leaves the centre unchanged.
        float centre = axisOf(bounds.center(), axis) - excess * (rest - 0.5f);
        float size = axisOf(view.size(), axis);
        if (axis == 0) {
            bounds.x = centre - size * 0.5f;
            bounds.width = size;
        } else {
            bounds.y = centre - size * 0.5f;
            bounds.height = size;
        }
    }
    return bounds;
}

Vec2 ScrollRect::clampOffset(Vec2 delta) const {
    if (movementType_ == MovementType::Unrestricted || !content_) return {};
    Rect c = contentBounds();
    Rect v = viewBounds();
    Vec2 offset{};
    if (horizontal_) {
        // With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on the
        // left and minOffset is -20, which closes it. A delta of -250 puts the right end at 50,
        // and maxOffset is 50. The content box is at least as large as the view, so only one side
        // can have a gap.
        float minOffset = v.x - (c.x + delta.x);
        float maxOffset = v.x + v.width - (c.x + c.width + delta.x);
        if (minOffset < -kEdgeSlack) {
            offset.x = minOffset;
        } else if (maxOffset > kEdgeSlack) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        float minOffset = v.y - (c.y + delta.y);
        float maxOffset = v.y + v.height - (c.y + c.height + delta.y);
        if (maxOffset > kEdgeSlack) {
            offset.y = maxOffset;
        } else if (minOffset < -kEdgeSlack) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Anchored positions are measured in the parent's space, so the cursor has to be converted there
// before the two can be added.
Vec2 ScrollRect::cursorInContentParent(Vec2 screen) const {
    RectTransform* c = content_.get();
    RectTransform* parent = c ? c->parentRect() : nullptr;
    return (parent ? parent : viewport())->screenToLocal(screen);
}

void ScrollRect::setContentPosition(Vec2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    // Returning early keeps listeners quiet at rest, since the late update comes through here even
    // when nothing moves.
    if (position == current) return;
    c->setAnchoredPosition(position);
    onValueChanged(normalizedPosition());
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& /*event*/) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& event) {
    // The first pointer owns the drag; a second finger is ignored until it ends.
    if (!isActiveAndEnabled() || !content_ || dragging_) return;
    dragging_ = true;
    dragPointer_ = event.pointerId;
    dragStartCursor_ = cursorInContentParent(event.position);
    contentStart_ = content_->anchoredPosition();
    // The speed measured in the next late update must start from here, not from an older position.
    previousPosition_ = contentStart_;
}

void ScrollRect::onDrag(PointerEventData& event) {
    RectTransform* c = content_.get();
    if (!dragging_ || event.pointerId != dragPointer_ || !c) return;
    // Works from the drag's start instead of adding up steps. After pulling past an edge, the
    // content stays put until the cursor has come back the same distance.
    Vec2 position = contentStart_ + (cursorInContentParent(event.position) - dragStartCursor_);
    position += clampOffset(position - c->anchoredPosition());
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& event) {
    // The speed is kept on release, and the late update carries on with it if inertia is on.
    if (event.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollRect::onScroll(PointerEventData& event) {
    RectTransform* c = content_.get();
    if (!isActiveAndEnabled() || !c) return;
    // The wheel turned away from the user shows what is above.
    Vec2 delta{event.scrollDelta.x, -event.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // A view with one axis takes the stronger of the two wheel directions, so a sideways wheel
        // can also scroll a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vec2 position = c->anchoredPosition() + delta * scrollSensitivity_;
    position += clampOffset(position - c->anchoredPosition());
    setContentPosition(position);
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    if (UISystem* ui = UISystem::find()) ui->rebuildLayouts();
    float dt = Time::unscaledDeltaTime();
    // Besides having nothing to advance, a zero step would divide by zero in the speed measurement
    // below.
    if (dt <= 0.f) return;
    if (!dragging_) {
        Vec2 position = c->anchoredPosition();
        if (inertia_) {
            // Raising the rate to the elapsed time makes the slowdown independent of frame rate:
            // at 0.135, half a second keeps about 0.37 of the speed and a full second 0.135.
            float keep = std::pow(decelerationRate_, dt);
            velocity_ *= keep;
            if (std::fabs(velocity_.x) < kRestSpeed) velocity_.x = 0.f;
            if (std::fabs(velocity_.y) < kRestSpeed) velocity_.y = 0.f;
            position += velocity_ * dt;
        } else {
            velocity_ = {};
        }
        Vec2 offset = clampOffset(position - c->anchoredPosition());
        // A correction means an edge was reached, so the speed on that axis ends there.
        if (offset.x != 0.f) velocity_.x = 0.f;
        if (offset.y != 0.f) velocity_.y = 0.f;
        setContentPosition(position + offset);
    } else if (inertia_) {
        Vec2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the measured speed to smooth uneven pointer steps. A frame of 1/60 s
        // takes about a sixth of the new value, and one of 0.1 s or longer takes all of it.
        velocity_ = Vec2::lerp(velocity_, measured, std::min(1.f, dt * 10.f));
    }
    previousPosition_ = c->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect c = contentBounds();
    Rect v = viewBounds();
    Vec2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = axisOf(c.size(), axis), viewSize = axisOf(v.size(), axis);
        float contentMin = axisOf(c.min(), axis), viewMin = axisOf(v.min(), axis);
        // Content 300 tall in a view of 100 hides 200; with its bottom 50 below the view's, the
        // value is 0.25. Content that does not exceed the view would divide by zero or nearly so,
        // and reports only 0 or 1.
        float value = contentSize <= viewSize + kEdgeSlack ? (viewMin > contentMin + kEdgeSlack ? 1.f : 0.f)
                                                           : (viewMin - contentMin) / (contentSize - viewSize);
        setAxisOf(out, axis, value);
    }
    return out;
}

void ScrollRect::setNormalizedAxis(int axis, float value) {
    RectTransform* c = content_.get();
    if (!c) return;
    if (UISystem* ui = UISystem::find()) ui->rebuildLayouts();
    Rect content = contentBounds();
    Rect view = viewBounds();
    float hidden = axisOf(content.size(), axis) - axisOf(view.size(), axis);
    // The inverse of normalizedPosition: with 200 hidden and the view's bottom at 0, a value of
    // 0.25 wants the content's bottom at -50.
    float wantedMin = axisOf(view.min(), axis) - value * hidden;
    float delta = wantedMin - axisOf(content.min(), axis);
    if (std::fabs(delta) <= 0.01f) return;
    Vec2 position = c->anchoredPosition();
    setAxisOf(position, axis, axisOf(position, axis) + delta);
    // Set directly and not through setContentPosition, so code can also place an axis that is
    // closed to user scrolling.
    c->setAnchoredPosition(position);
    setAxisOf(velocity_, axis, 0.f);
    onValueChanged(normalizedPosition());
}

// Each axis reports its own change, so listeners may be called twice, the first time with only x
// moved.
void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedAxis(0, position.x);
    setNormalizedAxis(1, position.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float value) { setNormalizedAxis(0, value); }
void ScrollRect::setVerticalNormalizedPosition(float value) { setNormalizedAxis(1, value); }

} // namespace engine::ui
