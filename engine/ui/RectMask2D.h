#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips everything drawn below this object to its rectangle (on screen, the rectangle's
// screen-aligned bounds), and hides the clipped parts from pointer hits too. The object's own
// graphic (a scroll view's background) is not clipped.
class RectMask2D final : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine::ui
