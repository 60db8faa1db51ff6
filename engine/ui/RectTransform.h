#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

#include <array>
#include <vector>

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class ILayoutSource;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

// The live UI components of an object, kept up to date by the components themselves (on enable
// and disable), so that the walks over a canvas each frame need no type lookups.
struct UIParts {
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<const ILayoutSource*> layoutSources;
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
};

// Placement of a UI object inside its parent's rectangle, in canvas units. The anchors are
// fractions of the parent rectangle; anchoredPosition places the pivot relative to the anchor
// point; sizeDelta is the size beyond the anchors' span. The object's Transform adds its local
// rotation and scale about the pivot (its local position is not used: anchoredPosition is).
// A root canvas drives its own rectangle to the canvas's logical size.
class RectTransform final : public Component {
public:
    using Matrix = Transform::Matrix;

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    float anchoredPositionX() const { return anchoredPosition_.x; }
    void setAnchoredPositionX(float x) { anchoredPosition_.x = x; }
    float anchoredPositionY() const { return anchoredPosition_.y; }
    void setAnchoredPositionY(float y) { anchoredPosition_.y = y; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);
    // Edges relative to the anchors: the lower-left and upper-right corners.
    Vec2 offsetMin() const { return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    void setOffsetMin(Vec2 v);
    Vec2 offsetMax() const {
        return anchoredPosition_ + Vec2{sizeDelta_.x * (1.f - pivot_.x), sizeDelta_.y * (1.f - pivot_.y)};
    }
    void setOffsetMax(Vec2 v);
    // Anchors at the parent's corners with the given inset on every side.
    void stretchToParent(float inset = 0.f);

    // This rectangle in its own space (the pivot at the origin).
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    Rect rectIn(const Rect& parentRect) const;
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, placed `inset` from it with the given size (layout groups).
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    RectTransform* parentRect() const;
    // The nearest live canvas on this object or above it.
    Canvas* canvas() const;

    // Local to parent-local, given the parent's rectangle.
    Matrix localMatrixIn(const Rect& parentRect) const;
    // Own space to screen pixels.
    Matrix localToScreen() const;
    // Screen corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> screenCorners() const;
    // The screen-aligned bounds of the corners.
    Rect screenRect() const;
    Vec2 screenToLocal(Vec2 screen) const;
    bool containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }

    const UIParts& parts() const { return parts_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend void attachUIPart(Component& part);
    friend void detachUIPart(Component& part);

    const Canvas* drivingCanvas() const;
    void markLayoutDirty() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.f, 100.f};
    UIParts parts_;
};

// The object's RectTransform, added when it has none yet.
RectTransform& rectTransformOf(Object& object);
// The object's RectTransform, or null.
RectTransform* findRectTransform(const Object& object);

// UI components enter their object's parts when enabled and leave when disabled.
void attachUIPart(Component& part);
void detachUIPart(Component& part);

} // namespace engine::ui
