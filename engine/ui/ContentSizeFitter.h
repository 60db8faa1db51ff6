#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to its content's min or preferred size (a text's, or a layout
// group's from its children) on each axis that is not Unconstrained.
class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit() const { return fit_[0]; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return fit_[1]; }
    void setVerticalFit(FitMode mode);

    // The layout pass.
    void fitAxis(int axis);

    void onEnable() override;
    void onDisable() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine::ui
