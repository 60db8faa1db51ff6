/*
 * Moves the owning object by subscribing to a skeleton's world pose callback and copying one
 * bone's pose through the skeleton's world matrix. Enabling or retargeting hooks the callback and
 * follows once immediately; disabling unhooks it. The target and the skeleton actually subscribed
 * to are held apart, so unhooking reaches the right one.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

BoneFollower::BoneFollower(SkeletonAnimation& skeleton, std::string boneName)
    : skeleton_(skeleton), boneName_(std::move(boneName)) {}

void BoneFollower::setTarget(SkeletonAnimation& skeleton, std::string_view boneName) {
    // Must come before hook(), which overwrites hooked_ and would leave the old skeleton still
    // calling this follower.
    unhook();
    skeleton_ = Ref<SkeletonAnimation>(skeleton);
    boneName_ = std::string(boneName);
    warned_ = false;
    if (isActiveAndEnabled()) hook();
}

void BoneFollower::onEnable() { hook(); }

void BoneFollower::onDisable() { unhook(); }

void BoneFollower::hook() {
    SkeletonAnimation* skeleton = skeleton_.get();
    if (!skeleton) return;
    skeleton->onWorldPoseUpdated.add(this, &BoneFollower::followPose);
    hooked_ = Ref<SkeletonAnimation>(skeleton);
    follow();
}

void BoneFollower::unhook() {
    if (SkeletonAnimation* skeleton = hooked_.get()) skeleton->onWorldPoseUpdated.remove(this, &BoneFollower::followPose);
    hooked_.reset();
}

void BoneFollower::followPose(SkeletonAnimation& /*skeleton*/) { follow(); }

void BoneFollower::follow() {
    SkeletonAnimation* skeleton = skeleton_.get();
    if (!skeleton) return;
    const Bone* bone = skeleton->skeleton().findBone(boneName_);
    if (!bone) {
        // follow() runs on every pose update, so the warning is given once per target; setTarget
        // rearms it.
        if (!warned_) Log::warning("BoneFollower on ", object().name(), ": no bone \"", boneName_, "\" in ", skeleton->skeletonDataName());
        warned_ = true;
        return;
    }
    const Transform::Matrix owner = skeleton->transform().worldMatrix();
    if (followPosition) {
        const Vec2 at = bone->worldPosition();
        const Vec3 world = owner.apply(Vec3(at.x, at.y, 0.f));
        transform().setPosition({world.x, world.y, transform().position().z});
    }
    if (followRotation) {
        // The axis goes through the owner's matrix, so its rotation and mirroring count. With an
        // unrotated, unscaled owner, axis (0, 1) gives 90 degrees, and an offset of -90 brings
        // that to 0.
        const Vec2 axis = bone->worldAxisX();
        const Vec3 along = owner.applyDirection(Vec3(axis.x, axis.y, 0.f));
        transform().setRotationZ(std::atan2(along.y, along.x) * kRad2Deg + rotationOffset);
    }
}

} // namespace engine
