#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}
class Lazer;

// Turns the laser's eye object through the sweep of "skill4": from `sweepFrom` to `sweepTo`
// degrees off the vertical toward the side the laser shoots, over the animation's length, so
// the ray runs along the ground away from the boss. The object follows the eye bone's position.
class AnubisEyeSweep final : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<Lazer> laser;
    float sweepFrom = 18.f;
    float sweepTo = 72.f;

    // The eye's world angle for a sweep of `offVertical` degrees toward `direction`, as the
    // laser reads it.
    static float EyeAngle(float offVertical, int direction);

    void update() override;
};
