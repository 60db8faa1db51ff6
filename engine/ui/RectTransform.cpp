/*
 * Computes an element's rectangle and its place on screen from anchors, pivot, size delta and the
 * chain of parents, and keeps the register of UI parts attached to each element. Rectangles and
 * matrices are not cached: each call climbs the parents until a root canvas supplies its logical
 * size or screen matrix, or the chain ends. Parts attach when enabled and detach when disabled, so
 * lookups such as canvas() read the register instead of searching components.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <typeinfo>

namespace engine::ui {

// The qualifier reaches the free function; without it the method would call itself.
void RectTransform::markLayoutDirty() const { ui::markLayoutDirty(); }

void RectTransform::setAnchorMin(Vec2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    markLayoutDirty();
}

void RectTransform::setAnchorMax(Vec2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    markLayoutDirty();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    setAnchorMin(min);
    setAnchorMax(max);
}

void RectTransform::setPivot(Vec2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    markLayoutDirty();
}

void RectTransform::setSizeDelta(Vec2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    markLayoutDirty();
}

void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    setSizeDelta(sizeDelta_ - offset);
    // Keeps the opposite corner still: moving the lower-left corner by 10 with pivot 0.5 takes 10
    // off the size and shifts the pivot point by 5.
    anchoredPosition_ += Vec2{offset.x * (1.f - pivot_.x), offset.y * (1.f - pivot_.y)};
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    setSizeDelta(sizeDelta_ + offset);
    // The mirror case: growing by 10 at the upper right with pivot 0.5 shifts the pivot point by
    // 5, and the lower-left corner stays.
    anchoredPosition_ += Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
}

void RectTransform::stretchToParent(float inset) {
    setAnchors({0.f, 0.f}, {1.f, 1.f});
    setOffsetMin({inset, inset});
    setOffsetMax({-inset, -inset});
}

RectTransform* RectTransform::parentRect() const {
    Object* parent = object().parent();
    return parent ? findRectTransform(*parent) : nullptr;
}

Canvas* RectTransform::canvas() const {
    // Starts with the element itself, so the nearest canvas wins. The climb ends at the first
    // parent without a RectTransform, even if a canvas lies above it.
    for (const RectTransform* rt = this; rt; rt = rt->parentRect()) {
        if (rt->parts_.canvas) return rt->parts_.canvas;
    }
    return nullptr;
}

const Canvas* RectTransform::drivingCanvas() const {
    const Canvas* c = parts_.canvas;
    // A nested canvas is laid out by its anchors like any other element; only a root canvas sets
    // its own rectangle.
    return c && c->isRootCanvas() ? c : nullptr;
}

Rect RectTransform::rectIn(const Rect& parentRect) const {
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a size delta of 20 give a width of 220.
    // The result has the pivot at the origin, so pivot 0.5 puts x at -110.
    Vec2 size{parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    if (const Canvas* c = drivingCanvas()) {
        Vec2 size = c->logicalSize();
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors span nothing and the size is just the size delta.
    return rectIn(parent ? parent->rect() : Rect{});
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->rect().size() : Vec2{};
    Vec2 delta = sizeDelta_;
    // The reverse of rectIn: to be 220 wide in a parent of 400 with anchors at 0.25 and 0.75, the
    // delta must be 20.
    setAxisOf(delta, a, size - axisOf(parentSize, a) * (axisOf(anchorMax_, a) - axisOf(anchorMin_, a)));
    setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.f : 0.f;
    Vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    // With both anchors on one edge the parent's size drops out and the size delta is the size
    // itself. The other axis keeps its values.
    setAxisOf(min, a, anchor);
    setAxisOf(max, a, anchor);
    setAxisOf(delta, a, size);
    setAnchors(min, max);
    setSizeDelta(delta);
    float p = axisOf(pivot_, a);
    // The position runs from the edge to the pivot and is negative from the top or right. Inset
    // 10, size 100 and pivot 0.5 give 60 from the left and -60 from the right.
    setAxisOf(anchoredPosition_, a, end ? -inset - size * (1.f - p) : inset + size * p);
}

RectTransform::Matrix RectTransform::localMatrixIn(const Rect& parentRect) const {
    // Most UI objects are neither turned nor mirrored: skip the rotation matrices for them.
    const Transform& t = transform();
    Matrix m = Matrix::identity();
    if (t.localEulerAngles() == Vec3{}) {
        Vec3 s = t.localScale();
        m.m[0][0] = s.x;
        m.m[1][1] = s.y;
        m.m[2][2] = s.z;
    } else {
        m = t.localMatrix();
    }
    // The point between the anchors, chosen by the pivot, from which the anchored position is
    // measured. A parent with x -200 and width 400, anchors 0 and 1 and pivot 0.5 give 0.
    Vec2 reference{parentRect.x + parentRect.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
                   parentRect.y + parentRect.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
    Vec2 at = reference + anchoredPosition_;
    // Replaces the translation even after localMatrix(), so the transform's own position does not
    // move a UI element.
    m.t = {at.x, at.y, 0.f};
    return m;
}

RectTransform::Matrix RectTransform::localToScreen() const {
    if (const Canvas* c = drivingCanvas()) return c->screenMatrix();
    const RectTransform* parent = parentRect();
    if (!parent) return localMatrixIn(Rect{});
    // Each level also asks for its parent's rectangle, which climbs the chain again, so the cost
    // grows faster than the depth. Code that maps several points should take the matrix once, as
    // screenCorners does.
    return parent->localToScreen() * localMatrixIn(parent->rect());
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
    Matrix m = localToScreen();
    Rect r = rect();
    auto at = [&](float x, float y) { return m.apply({x, y, 0.f}).xy(); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::screenRect() const {
    // A turned or mirrored element can have any corner outermost, so all four are compared.
    auto corners = screenCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    return localToScreen().inverse().apply({screen.x, screen.y, 0.f}).xy();
}

void RectTransform::onEnable() { markLayoutDirty(); }
void RectTransform::onDisable() { markLayoutDirty(); }

RectTransform* findRectTransform(const Object& object) {
    // UI objects are made with their RectTransform first, so this usually stops at once. The
    // class is final: comparing the exact type finds it without a cast's walk of the bases.
    for (const auto& c : object.components()) {
        Component* part = c.get();
        if (typeid(*part) == typeid(RectTransform)) return static_cast<RectTransform*>(part);
    }
    return nullptr;
}

RectTransform& rectTransformOf(Object& object) {
    // Attaching a part to an object without a RectTransform therefore gives it one.
    if (auto* rt = object.getComponent<RectTransform>()) return *rt;
    return object.addComponent<RectTransform>();
}

namespace {

template <typename T>
void addOnce(std::vector<T*>& list, T* item) {
    // Enabling a part twice without a detach between leaves a single entry.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void setSlot(T*& slot, T* item) {
    // The first part of a kind keeps the slot, and a later one does not replace it.
    if (!slot) slot = item;
}

template <typename T>
void clearSlot(T*& slot, Component& part) {
    // Only the part that holds the slot empties it, so disabling a second one of its kind leaves
    // the first in place.
    if (slot && slot == dynamic_cast<T*>(&part)) slot = nullptr;
}

} // namespace

void attachUIPart(Component& part) {
    UIParts& p = rectTransformOf(part.object()).parts_;
    // The tests are independent because one component can be several things: an Image is both a
    // graphic and a layout source.
    if (auto* g = dynamic_cast<Graphic*>(&part)) addOnce(p.graphics, g);
    if (auto* g = dynamic_cast<CanvasGroup*>(&part)) addOnce(p.groups, g);
    if (auto* s = dynamic_cast<const ILayoutSource*>(&part)) addOnce(p.layoutSources, s);
    if (auto* c = dynamic_cast<Canvas*>(&part)) setSlot(p.canvas, c);
    if (auto* m = dynamic_cast<RectMask2D*>(&part)) setSlot(p.mask, m);
    if (auto* l = dynamic_cast<LayoutGroup*>(&part)) setSlot(p.layoutGroup, l);
    if (auto* f = dynamic_cast<ContentSizeFitter*>(&part)) setSlot(p.fitter, f);
    if (auto* e = dynamic_cast<LayoutElement*>(&part)) setSlot(p.layoutElement, e);
    ui::markLayoutDirty();
}

void detachUIPart(Component& part) {
    RectTransform* rt = findRectTransform(part.object());
    // Looks the RectTransform up without creating one, since detaching has nothing to remove when
    // it is missing.
    if (!rt) return;
    UIParts& p = rt->parts_;
    // For a part of another kind the cast gives null, which matches nothing because addOnce is
    // handed only non-null items.
    std::erase(p.graphics, dynamic_cast<Graphic*>(&part));
    std::erase(p.groups, dynamic_cast<CanvasGroup*>(&part));
    std::erase(p.layoutSources, dynamic_cast<const ILayoutSource*>(&part));
    clearSlot(p.canvas, part);
    clearSlot(p.mask, part);
    clearSlot(p.layoutGroup, part);
    clearSlot(p.fitter, part);
    clearSlot(p.layoutElement, part);
    ui::markLayoutDirty();
}

} // namespace engine::ui
