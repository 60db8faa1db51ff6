#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row or a column with spacing between them. With childControl the group sets
// the children's sizes from their min/preferred/flexible sizes (surplus space goes to flexible
// children; childForceExpand makes every child flexible); without it the children keep their
// own sizes and are only placed. Both default off, so code-built panels keep their sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool childControlWidth() const { return control_[0]; }
    void setChildControlWidth(bool v) { set(control_[0], v); }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlHeight(bool v) { set(control_[1], v); }
    bool childForceExpandWidth() const { return expand_[0]; }
    void setChildForceExpandWidth(bool v) { set(expand_[0], v); }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpandHeight(bool v) { set(expand_[1], v); }

    void setLayoutAlongAxis(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    Totals totalsAlongAxis(int axis) const override;

private:
    struct ChildSizes {
        float min = 0.f;
        float preferred = 0.f;
        float flexible = 0.f;
    };
    ChildSizes childSizes(const RectTransform& child, int axis) const;
    // The axis the children are lined up along.
    bool isMainAxis(int axis) const { return vertical_ == (axis == 1); }
    static void set(bool& field, bool value);

    bool vertical_;
    float spacing_ = 0.f;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

} // namespace engine::ui
