#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/effects/FrameEffectPlayer.h"

namespace engine::ui {
class SkeletonGraphic;
}

// Effects at frames of a skeleton drawn in a canvas (`ani`, the one on its own object when not
// set). An animation that starts is taken from its beginning before its effects are queued.
class PlayEffectByFrameGUI final : public FrameEffectPlayer {
public:
    engine::Ref<engine::ui::SkeletonGraphic> ani;

    void awake() override;

protected:
    engine::AnimationState* animationState() override;
    void OnAnimationStart(engine::TrackEntry& entry) override;
};
