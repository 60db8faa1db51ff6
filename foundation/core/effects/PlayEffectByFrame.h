#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/effects/FrameEffectPlayer.h"

namespace engine {
class SkeletonAnimation;
}

// Effects at frames of the world skeleton `ani` (the one on its own object when not set): a
// skill's slash or dust at the frame where the blade hits.
class PlayEffectByFrame final : public FrameEffectPlayer {
public:
    engine::Ref<engine::SkeletonAnimation> ani;

    void awake() override;

protected:
    engine::AnimationState* animationState() override;
};
