/*
 * Supplies FrameEffectPlayer with a world skeleton's animation state, or null without a skeleton,
 * which leaves the queue waiting.
 */
#include "foundation/core/effects/PlayEffectByFrame.h"

#include "engine/anim/SkeletonAnimation.h"

void PlayEffectByFrame::awake() {
    if (!ani) ani = getComponent<engine::SkeletonAnimation>();
}

engine::AnimationState* PlayEffectByFrame::animationState() {
    engine::SkeletonAnimation* animation = ani.get();
    return animation ? &animation->state() : nullptr;
}
