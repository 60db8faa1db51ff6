#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
}
class BaseBackgroundMoving;
class GroundController;
class ObjectMoveWithBackground;

// A zone's battle background: scrolls its layers as the camera moves (parallax) after all of
// the frame's movement, and moves its attached objects with the camera.
class BackgroundMovingController final : public engine::Component {
public:
    std::vector<engine::Ref<BaseBackgroundMoving>> bgs;
    std::vector<engine::Ref<ObjectMoveWithBackground>> obj;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<GroundController> groundController;
    engine::Vec2 currentPos{};
    engine::Vec2 distance{};

    void awake() override;
    void start() override;
    void lateUpdate() override;

    // One frame of parallax for a camera now at `camera`.
    void Follow(engine::Vec2 camera);
};
