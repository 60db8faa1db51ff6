#pragma once

#include "engine/tween/Tweens.h"

namespace engine {
namespace ui {
class Graphic;
class Image;
class RectTransform;
} // namespace ui

// Tweens of what screens animate: panels sliding, bars filling, graphics fading. Each names
// its time base: unscaled for screens that move while the game is paused. A rect transform's
// tweens belong to its object, as a transform's do, so killing the object's (or its
// transform's) tweens stops them; the others belong to their component.
namespace Tweens {

TweenHandle anchoredPosition(ui::RectTransform& rect, Vec2 end, float duration, TimeBase time);
TweenHandle anchoredPositionX(ui::RectTransform& rect, float end, float duration, TimeBase time);
TweenHandle anchoredPositionY(ui::RectTransform& rect, float end, float duration, TimeBase time);
// Clamped to 0..1 by the image.
TweenHandle fillAmount(ui::Image& image, float end, float duration, TimeBase time);
// The graphic's colour (images, texts, UI skeletons); fade moves its alpha alone.
TweenHandle color(ui::Graphic& graphic, Color end, float duration, TimeBase time);
TweenHandle fade(ui::Graphic& graphic, float alpha, float duration, TimeBase time);

} // namespace Tweens
} // namespace engine
