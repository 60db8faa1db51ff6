/*
 * Common ground of the layout groups: gathers the children to place, computes where aligned
 * content starts and pins children to the left or top edge. While enabled, a group is attached to
 * its RectTransform and registered with the UI system.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void LayoutGroup::setPadding(Padding padding) {
    if (padding == padding_) return;
    padding_ = padding;
    markLayoutDirty();
}

void LayoutGroup::setChildAlignment(TextAlign alignment) {
    if (alignment == childAlignment_) return;
    childAlignment_ = alignment;
    markLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : object().children()) {
        if (!child->activeInHierarchy()) continue;
        RectTransform* rt = findRectTransform(*child);
        if (rt && !ignoresLayout(*rt)) out.push_back(rt);
    }
    return out;
}

bool LayoutGroup::childrenChanged() const {
    auto current = rectChildren();
    if (current.size() != lastChildren_.size()) return true;
    for (std::size_t i = 0; i < current.size(); ++i) {
        // The remembered pointers are compared but not followed, since an object may be gone by
        // now. Comparing by position makes a swap of two children count as a change.
        if (&current[i]->object() != lastChildren_[i]) return true;
    }
    return false;
}

void LayoutGroup::rememberChildren() {
    lastChildren_.clear();
    for (RectTransform* rt : rectChildren()) lastChildren_.push_back(&rt->object());
}

void LayoutGroup::onEnable() {
    attachUIPart(*this);
    UISystem::get().registerLayoutGroup(*this);
}

void LayoutGroup::onDisable() {
    detachUIPart(*this);
    if (UISystem* ui = UISystem::find()) ui->unregisterLayoutGroup(*this);
}

RectTransform& LayoutGroup::ownRect() const { return rectTransformOf(object()); }

float LayoutGroup::alignmentOnAxis(int axis) const {
    // Relies on TextAlign being numbered row by row with three columns: value 5 gives column 2, so
    // 1 horizontally, and row 1, so 0.5 vertically.
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = axisOf(ownRect().rect().size(), axis);
    // Negative when the content is too big, so centred content then spills over both ends equally.
    // With a width of 200, padding of 10 each side and content of 100, the surplus is 80 and
    // centred content starts at 50.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
    // The size delta can stand in for the size because the call below puts both anchors on one
    // edge.
    float s = size ? *size : axisOf(child.sizeDelta(), axis);
    child.setInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, position, s);
}

} // namespace engine::ui
