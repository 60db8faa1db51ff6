#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

// Sizes that override what the element's other parts (text, image, layout group) would ask
// for; a negative value leaves that size to them. ignoreLayout takes the element out of its
// parent's layout group.
class LayoutElement final : public Component, public ILayoutSource {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool value);
    float minWidth() const { return min_[0]; }
    void setMinWidth(float v) { set(min_[0], v); }
    float minHeight() const { return min_[1]; }
    void setMinHeight(float v) { set(min_[1], v); }
    float preferredWidth() const { return preferred_[0]; }
    void setPreferredWidth(float v) { set(preferred_[0], v); }
    float preferredHeight() const { return preferred_[1]; }
    void setPreferredHeight(float v) { set(preferred_[1], v); }
    float flexibleWidth() const { return flexible_[0]; }
    void setFlexibleWidth(float v) { set(flexible_[0], v); }
    float flexibleHeight() const { return flexible_[1]; }
    void setFlexibleHeight(float v) { set(flexible_[1], v); }
    void setLayoutPriority(int priority);

    float minSize(int axis) const override { return min_[axis]; }
    float preferredSize(int axis) const override { return preferred_[axis]; }
    float flexibleSize(int axis) const override { return flexible_[axis]; }
    int layoutPriority() const override { return priority_; }

    void onEnable() override;
    void onDisable() override;

private:
    static void set(float& field, float value);

    bool ignoreLayout_ = false;
    float min_[2] = {-1.f, -1.f};
    float preferred_[2] = {-1.f, -1.f};
    float flexible_[2] = {-1.f, -1.f};
    int priority_ = 1;
};

} // namespace engine::ui
