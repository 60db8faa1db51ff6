#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

// A bone of a skeleton instance: its local pose, which animations write, and the world pose
// computed from it in skeleton space (x right, y up, before the owner's transform).
class Bone final {
public:
    Bone(const BoneData& data, int index) : data_(&data), index_(index) { setToSetupPose(); }

    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    int index() const { return index_; }
    int parentIndex() const { return data_->parent; }

    // Local pose relative to the parent bone. The animation state writes the properties its
    // animations key; game code may write any of them after the state is applied (a turret
    // aiming its gun) and sees the result at the next world transform update.
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    Color color = Color::white();

    void setToSetupPose() {
        x = data_->x;
        y = data_->y;
        rotation = data_->rotation;
        scaleX = data_->scaleX;
        scaleY = data_->scaleY;
        color = Color::white();
    }

    // World pose, valid after Skeleton::updateWorldTransform.
    Vec2 worldPosition() const { return {worldX_, worldY_}; }
    // Direction of the bone's x axis, in degrees counter-clockwise (mirrored bones included).
    float worldRotation() const { return std::atan2(c_, a_) * kRad2Deg; }
    Vec2 worldAxisX() const { return {a_, c_}; }
    Vec2 worldAxisY() const { return {b_, d_}; }
    Vec2 localToWorld(Vec2 p) const { return {a_ * p.x + b_ * p.y + worldX_, c_ * p.x + d_ * p.y + worldY_}; }
    // Negative when the bone is mirrored (a flipped skeleton, a negative scale).
    float worldDeterminant() const { return a_ * d_ - b_ * c_; }

private:
    friend class Skeleton;

    const BoneData* data_;
    int index_;
    float a_ = 1.f, b_ = 0.f, c_ = 0.f, d_ = 1.f;
    float worldX_ = 0.f, worldY_ = 0.f;
};

} // namespace engine
