#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

class SkeletonAnimation;

// Tweens of a world skeleton's multiply tint (Skeleton::setColor); each names its time base.
// A UI skeleton is a graphic: engine/ui/UITweens.h fades it.
namespace Tweens {

TweenHandle color(SkeletonAnimation& skeleton, Color end, float duration, TimeBase time);
TweenHandle fade(SkeletonAnimation& skeleton, float alpha, float duration, TimeBase time);

} // namespace Tweens
} // namespace engine
