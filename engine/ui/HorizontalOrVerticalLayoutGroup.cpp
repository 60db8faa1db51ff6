/*
 * Lines children up along one axis and fits each on its own across the other. childSizes supplies
 * min, preferred and flexible sizes to both the totals and the placement, so the two agree. Along
 * the main axis, children shrink from preferred towards min when space is short, and a surplus
 * goes to flexible children or, if there are none, to aligning the row.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::set(bool& field, bool value) {
    if (field == value) return;
    field = value;
    markLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    markLayoutDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                     int axis) const {
    ChildSizes s;
    if (control_[axis]) {
        s.min = layoutMinSize(child, axis);
        s.preferred = layoutPreferredSize(child, axis);
        s.flexible = layoutFlexibleSize(child, axis);
    } else {
        // An uncontrolled child's own size is both its min and its preferred, so it does not
        // shrink.
        s.min = s.preferred = axisOf(child.sizeDelta(), axis);
    }
    // Expansion gives a weight of at least 1; a larger weight of the child's own is kept.
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::totalsAlongAxis(int axis) const {
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    Totals t{padding, padding, 0.f};
    auto children = rectChildren();
    bool main = isMainAxis(axis);
    for (const RectTransform* child : children) {
        ChildSizes s = childSizes(*child, axis);
        // Sums along the main axis, takes the largest across it. Children of 50 and 70 with
        // spacing 10 and padding 20 make 20 + 60 + 80 - 10 = 150 along, and 90 across.
        if (main) {
            t.min += s.min + spacing_;
            t.preferred += s.preferred + spacing_;
            t.flexible += s.flexible;
        } else {
            t.min = std::max(t.min, s.min + padding);
            t.preferred = std::max(t.preferred, s.preferred + padding);
            t.flexible = std::max(t.flexible, s.flexible);
        }
    }
    if (main && !children.empty()) {
        t.min -= spacing_;
        t.preferred -= spacing_;
    }
    t.preferred = std::max(t.preferred, t.min);
    return t;
}

void HorizontalOrVerticalLayoutGroup::setLayoutAlongAxis(int axis) {
    float size = axisOf(ownRect().rect().size(), axis);
    float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    float alignment = alignmentOnAxis(axis);
    auto children = rectChildren();

    if (!isMainAxis(axis)) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            ChildSizes s = childSizes(*child, axis);
            float upper = s.flexible > 0.f ? size : std::max(s.min, s.preferred);
            // The child's min wins even if it overflows. With 80 inside the padding, a preferred
            // 50 gets 50, a flexible child gets 80 and a min of 100 gets 100.
            float required = inner < s.min ? s.min : std::min(inner, upper);
            float start = startOffset(axis, required);
            if (control_[axis]) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                // Aligns the unchanged child within its cell: a 50 wide child in a cell of 80 at
                // alignment 0.5 moves by 15.
                float offsetInCell = (required - axisOf(child->sizeDelta(), axis)) * alignment;
                setChildAlongAxis(*child, axis, start + offsetInCell, std::nullopt);
            }
        }
        return;
    }

    Totals totals = totalsAlongAxis(axis);
    float position = axis == 0 ? this->padding().left : this->padding().top;
    float flexibleMultiplier = 0.f;
    float surplus = size - totals.preferred;
    if (surplus > 0.f) {
        if (totals.flexible == 0.f) {
            // Padding is taken off because startOffset expects the content's size alone, as in the
            // cross-axis call.
            position = startOffset(axis, totals.preferred - padding);
        } else if (totals.flexible > 0.f) {
            // A surplus of 60 over weights 1 and 2 gives 20 per unit, so those children grow by 20
            // and 40.
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    // With min 100, preferred 200 and size 150 this is 0.5, so a child of 40 to 80 gets 60. Below
    // the min it stays 0 and the row overflows; equal totals would divide by zero.
    float minMaxLerp = totals.min != totals.preferred
                           ? math::clamp01((size - totals.min) / (totals.preferred - totals.min))
                           : 0.f;
    for (RectTransform* child : children) {
        ChildSizes s = childSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(*child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - axisOf(child->sizeDelta(), axis)) * alignment;
            setChildAlongAxis(*child, axis, position + offsetInCell, std::nullopt);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child that is
        // expanded keeps its share of the surplus as empty space.
        position += childSize + spacing_;
    }
}

} // namespace engine::ui
