#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Camera;
}
namespace engine::ui {
class Text;
}

namespace devtools {

class LevelEditorController;

// A level layout in the window: the markers drawn through the gizmos over the camera, which
// frames one wave at a time; the Left and Right keys step from wave to wave.
class LayoutView final : public engine::Component {
public:
    // Half the view's height, and how far above the wave it is centred: the wave box (15 units)
    // with room for the caption above it.
    static constexpr float kViewHalfHeight = 9.5f;
    static constexpr float kViewRaise = 0.6f;
    // Labels at 3.5 % of the screen's height.
    static constexpr float kLabelShare = 0.035f;

    engine::Ref<LevelEditorController> layout;
    engine::Ref<engine::Camera> eye;
    engine::Ref<engine::ui::Text> caption;
    int focus = 0;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Frames the wave at the index (clamped to the layout's waves) and names it in the caption.
    void Focus(int index);

private:
    int contributor_ = 0;
};

} // namespace devtools
