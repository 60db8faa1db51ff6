#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/LayoutSource.h"

#include <optional>
#include <vector>

namespace engine {
class Object;
}

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    constexpr bool operator==(const Padding&) const = default;
};

// Places the active children of its object (those without ignoreLayout) inside its rectangle,
// less the padding, aligned by childAlignment. Children are measured from the top-left: a laid
// out child is anchored to its parent's left and top edges. Its own min/preferred/flexible sizes
// come from the children, so content size fitters and outer groups can size it.
class LayoutGroup : public Component, public ILayoutSource {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(Padding padding);
    TextAlign childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAlign alignment);

    // The layout pass: sets the children's size and place along one axis (0 then 1).
    virtual void setLayoutAlongAxis(int axis) = 0;

    float minSize(int axis) const override { return totalsAlongAxis(axis).min; }
    float preferredSize(int axis) const override { return totalsAlongAxis(axis).preferred; }
    float flexibleSize(int axis) const override { return totalsAlongAxis(axis).flexible; }

    std::vector<RectTransform*> rectChildren() const;
    // The children differ from the last pass (added, removed, activated, reordered).
    bool childrenChanged() const;
    void rememberChildren();

    void onEnable() override;
    void onDisable() override;

protected:
    struct Totals {
        float min = 0.f;
        float preferred = 0.f;
        float flexible = -1.f;
    };
    virtual Totals totalsAlongAxis(int axis) const = 0;

    RectTransform& ownRect() const;
    // 0 at the start of the axis (left, top), 0.5 centred, 1 at the end.
    float alignmentOnAxis(int axis) const;
    // Where content of the given size (without padding) starts, from the left or top edge.
    float startOffset(int axis, float requiredWithoutPadding) const;
    static void setChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size);

private:
    std::vector<const Object*> lastChildren_;
    Padding padding_;
    TextAlign childAlignment_ = TextAlign::UpperLeft;
};

} // namespace engine::ui
