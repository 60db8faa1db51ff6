#pragma once

#include "engine/anim/AnimationCallbacks.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A skeleton in the world: an asset by name, its animation state, posed every frame on the
// object's transform. The state and skeleton exist from construction, so they can be set up
// before the object is active.
//
// Each update advances the state by the frame's scaled time (frozen at time scale 0) or, with
// useUnscaledTime, the real frame time; then it poses the skeleton, calls onPoseApplied (where
// game code steers bones) and updates the world transforms. lateUpdate updates the world
// transforms again, so bone writes made by other components during update are drawn. After
// each world transform update onWorldPoseUpdated runs (where BoneFollowers move).
// Tints belong to this instance's skeleton (Skeleton::setColor multiplies with alpha,
// Skeleton::setAdditive adds), so enemies sharing an asset flash one by one.
class SkeletonAnimation final : public Component {
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::string skeletonDataName, std::string initialAnimation = {}, bool loop = true,
                               std::string skin = {});

    // Switches to another asset: tracks are cleared (their entries end), state listeners stay.
    // Bone pointers taken from the old skeleton are no longer valid.
    void setSkeletonData(std::string_view skeletonDataName);
    const std::string& skeletonDataName() const { return dataName_; }

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    // A bone in world space; unknown bones log a warning and read as the object's position.
    Vec3 boneWorldPosition(std::string_view bone) const;

    bool useUnscaledTime = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    AnimationCallbacks<SkeletonAnimation&> onPoseApplied;
    AnimationCallbacks<SkeletonAnimation&> onWorldPoseUpdated;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;

    // One sprite quad per visible bone, on this component's sorting layer and order.
    void appendDrawCommands(DrawList& list, const std::function<Vec2(Vec3)>& worldToScreen, float pixelsPerUnit) const;

private:
    void pose();
    void updateWorldPose();

    std::string dataName_;
    Skeleton skeleton_;
    AnimationState state_;
    SkeletonDrawer drawer_;
    // Our slot in the render system's contributors while enabled.
    int contributor_ = 0;
};

} // namespace engine
