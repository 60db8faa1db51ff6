#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationState;
class SkeletonAnimation;
} // namespace engine

namespace devtools {

// While the pointer is held: "attack1" on track 1, then after 0.4 s "attack2" on track 2,
// cleared 0.5 s later. Every held frame starts the chain again.
class TestAnimation final : public engine::Component {
public:
    static constexpr float kSecondAttackDelay = 0.4f;
    static constexpr float kClearDelay = 0.5f;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::AnimationState* animationState = nullptr;

    void start() override;
    void update() override;

private:
    engine::Routine Chain();
};

} // namespace devtools
