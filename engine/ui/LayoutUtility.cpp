/*
 * Answers how big an element wants to be by merging the layout sources attached to its
 * RectTransform. One template runs the priority contest for all three sizes, and a getter picks
 * the size.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine::ui {
namespace {

template <typename Get>
float property(const RectTransform& rect, float fallback, Get get) {
    float value = fallback;
    int best = INT_MIN;
    for (const ILayoutSource* source : rect.parts().layoutSources) {
        int priority = source->layoutPriority();
        if (priority < best) continue;
        float v = get(*source);
        // A source that declines must not raise best. With 80 at priority 0 and -1 at priority 1
        // the result is 80; were the second 50, it would win although smaller.
        if (v < 0.f) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else {
            value = std::max(value, v);
        }
    }
    return value;
}

} // namespace

float layoutMinSize(const RectTransform& rect, int axis) {
    return property(rect, 0.f, [axis](const ILayoutSource& s) { return s.minSize(axis); });
}

float layoutPreferredSize(const RectTransform& rect, int axis) {
    float preferred = property(rect, 0.f, [axis](const ILayoutSource& s) { return s.preferredSize(axis); });
    // The two contests may be won by different sources, so the minimum is applied to the outcome.
    return std::max(layoutMinSize(rect, axis), preferred);
}

float layoutFlexibleSize(const RectTransform& rect, int axis) {
    return property(rect, 0.f, [axis](const ILayoutSource& s) { return s.flexibleSize(axis); });
}

bool ignoresLayout(const RectTransform& rect) {
    const LayoutElement* e = rect.parts().layoutElement;
    return e && e->ignoreLayout();
}

} // namespace engine::ui
