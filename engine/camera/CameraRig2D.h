#pragma once

#include "engine/camera/CameraPoseWriter.h"
#include "engine/camera/CameraTarget.h"
#include "engine/camera/CameraTime.h"
#include "engine/camera/CameraZoom.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class CameraShake;
class NumericBoundaries;

// Moves a 2D camera after all of the frame's game code (CameraRigSystem, in the systems'
// late update): to the influence-weighted average of its targets, inside the view limits
// of a NumericBoundaries on the rig's object, plus the offset of a CameraShake on the
// camera's object. It drives the Camera on its own object unless given another.
//
// Per axis, the camera goes to sum(influence * (target + offset)) / sum(influence); an axis
// no target has influence on keeps the camera's value. Destroyed targets drop out; inactive
// ones are still followed. A position set on the camera by other code is taken as the new
// rest position (a zoom jumping onto the hero), never folded into the shake.
class CameraRig2D final : public Component {
public:
    void setCamera(Ref<Camera> camera) { camera_ = std::move(camera); }
    Camera* camera() const;

    // Adding a target that is already followed updates its settings and restarts its blend.
    void addTarget(Ref<Object> target, float influenceH = 1.f, float influenceV = 1.f, float blendDuration = 0.f,
                   Vec2 offset = {});
    bool removeTarget(const Ref<Object>& target);
    void removeAllTargets() { targets_.clear(); }
    // Dead targets are pruned on the rig's next pass.
    const std::vector<CameraTarget>& targets() const { return targets_; }

    // Time constant, in seconds of game time, of the approach to the follow position;
    // 0 (the default) follows exactly.
    void setFollowSmoothness(float seconds) { followSmoothness_ = seconds; }
    float followSmoothness() const { return followSmoothness_; }

    // Eases the camera's orthographic size to `size` (fast start, gentle end) and then calls
    // onComplete once. A new zoom replaces a running one, whose callback is dropped; a
    // duration <= 0 sets the size and calls back at once. The zoom advances while the rig
    // is enabled.
    void zoomTo(float size, float duration, std::function<void()> onComplete = {},
                CameraTime time = CameraTime::Scaled);
    void cancelZoom() { zoom_.cancel(); }
    bool isZooming() const { return zoom_.active(); }

    // Called after each pass that placed the camera, for work that must see this frame's
    // camera (parallax). Listeners whose owner is gone are dropped.
    void addMovedListener(Ref<Component> owner, std::function<void()> call);
    void removeMovedListeners(const Component* owner);

    void onEnable() override;
    void onDisable() override;

private:
    friend class CameraRigSystem;

    void tick();
    Vec2 followGoal(Vec2 current, float dt);
    NumericBoundaries* boundaries() const;
    CameraShake* shake(Camera& camera) const;
    void notifyMoved();

    Ref<Camera> camera_;
    std::vector<CameraTarget> targets_;
    float followSmoothness_ = 0.f;
    CameraZoom zoom_;
    std::vector<std::pair<Ref<Component>, std::function<void()>>> movedListeners_;

    // The follow position without the shake, and the rotation the shake turns about.
    Vec2 base_{};
    float baseRotation_ = 0.f;
    bool rotated_ = false;
    CameraPoseWriter pose_;
    bool warnedNoCamera_ = false;
};

} // namespace engine
