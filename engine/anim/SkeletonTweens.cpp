/*
 * Builds tweens that read and write a skeleton's tint through a pair of lambdas. These hold a raw
 * Skeleton pointer, so the skeleton must still exist whenever a tween calls them.
 */
#include "engine/anim/SkeletonTweens.h"

#include "engine/anim/SkeletonAnimation.h"

namespace engine::Tweens {

TweenHandle color(SkeletonAnimation& skeleton, Color end, float duration, TimeBase time) {
    Skeleton* s = &skeleton.skeleton();
    return to([s] { return s->color(); }, [s](Color c) { s->setColor(c); }, end, duration, skeleton).setUpdate(time);
}

TweenHandle fade(SkeletonAnimation& skeleton, float alpha, float duration, TimeBase time) {
    Skeleton* s = &skeleton.skeleton();
    // The qualified name is needed because the parameter `alpha` hides the function.
    return Tweens::alpha([s] { return s->color(); }, [s](Color c) { s->setColor(c); }, alpha, duration, skeleton)
        .setUpdate(time);
}

} // namespace engine::Tweens
