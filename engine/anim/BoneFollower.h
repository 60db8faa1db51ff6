#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {

class SkeletonAnimation;

// Keeps its object on a bone of a world skeleton: the bone's world position (x and y; the
// object keeps its own z) and the world z rotation of the bone's x axis. It moves every time
// the skeleton updates its bones' world pose, so it follows the frame's animation pose and any
// bone writes made before the skeleton's late update (an eye that sweeps a laser with the
// animation, a muzzle on a moving arm). The skeleton is held by a weak handle: once it is gone
// the follower stays where it last was.
class BoneFollower final : public Component {
public:
    BoneFollower() = default;
    BoneFollower(SkeletonAnimation& skeleton, std::string boneName);

    // Follows another bone or skeleton from now on; an unknown bone logs a warning and the
    // follower stays put until it is given one the skeleton has.
    void setTarget(SkeletonAnimation& skeleton, std::string_view boneName);
    SkeletonAnimation* skeleton() const { return skeleton_.get(); }
    const std::string& boneName() const { return boneName_; }

    bool followPosition = true;
    bool followRotation = true;
    // Degrees added to the bone's rotation (a sprite drawn pointing up on a bone along x).
    float rotationOffset = 0.f;

    // Moves the object to the bone now.
    void follow();

    void onEnable() override;
    void onDisable() override;

private:
    void hook();
    void unhook();
    void followPose(SkeletonAnimation& skeleton);

    Ref<SkeletonAnimation> skeleton_;
    std::string boneName_;
    Ref<SkeletonAnimation> hooked_;
    bool warned_ = false;
};

} // namespace engine
