#pragma once

namespace engine::ui {

class RectTransform;

// An element's sizes from its live layout sources (axis 0 horizontal, 1 vertical). The
// preferred size is never below the minimum; an element without sources has 0 for each.
float layoutMinSize(const RectTransform& rect, int axis);
float layoutPreferredSize(const RectTransform& rect, int axis);
float layoutFlexibleSize(const RectTransform& rect, int axis);

// Whether a live LayoutElement takes the element out of its parent's layout.
bool ignoresLayout(const RectTransform& rect);

} // namespace engine::ui
