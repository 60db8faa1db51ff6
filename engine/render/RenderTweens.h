#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

class Camera;
class SpriteRenderer;

// Tweens of sprites and the camera; each names its time base.
namespace Tweens {

// The sprite's multiply colour; fade moves its alpha alone.
TweenHandle color(SpriteRenderer& sprite, Color end, float duration, TimeBase time);
TweenHandle fade(SpriteRenderer& sprite, float alpha, float duration, TimeBase time);
// The zoom of an orthographic camera (half the view's height in world units).
TweenHandle orthographicSize(Camera& camera, float end, float duration, TimeBase time);

} // namespace Tweens
} // namespace engine
