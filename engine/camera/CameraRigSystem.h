#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class CameraRig2D;
class CameraShake;

// Runs the camera effects once a frame after every component's late update, so targets
// moved anywhere in the frame (late falls included) are where the camera looks: shakes
// advance, then rigs place their cameras, then shakes that no rig drives move their own.
class CameraRigSystem final : public EngineSystem {
public:
    // Systems that must see this frame's camera order themselves after this.
    static constexpr int kOrder = 500;
    int order() const override { return kOrder; }
    void lateUpdate() override;

    void add(CameraRig2D& rig);
    void remove(CameraRig2D& rig);
    void add(CameraShake& shake);
    void remove(CameraShake& shake);

private:
    std::vector<Ref<CameraRig2D>> rigs_;
    std::vector<Ref<CameraShake>> shakes_;
};

} // namespace engine
