/*
 * Each function wraps a getter and setter pair of a UI component in a generic tween, names the
 * tween's owner and then sets its time base. The end value is absolute, and the start is read
 * through the getter. The lambdas hold the component by reference, so it must stay alive for as
 * long as the tween can call them.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

TweenHandle anchoredPosition(ui::RectTransform& rect, Vec2 end, float duration, TimeBase time) {
    // The owner is the object, not the RectTransform, so the tween is found when the object's
    // tweens are killed.
    return to([&rect] { return rect.anchoredPosition(); }, [&rect](Vec2 p) { rect.setAnchoredPosition(p); }, end,
              duration, rect.object())
        .setUpdate(time);
}

TweenHandle anchoredPositionX(ui::RectTransform& rect, float end, float duration, TimeBase time) {
    // Uses the single-axis accessors, so a tween of X and one of Y can run side by side on one
    // rectangle.
    return to([&rect] { return rect.anchoredPositionX(); }, [&rect](float x) { rect.setAnchoredPositionX(x); }, end,
              duration, rect.object())
        .setUpdate(time);
}

TweenHandle anchoredPositionY(ui::RectTransform& rect, float end, float duration, TimeBase time) {
    return to([&rect] { return rect.anchoredPositionY(); }, [&rect](float y) { rect.setAnchoredPositionY(y); }, end,
              duration, rect.object())
        .setUpdate(time);
}

TweenHandle fillAmount(ui::Image& image, float end, float duration, TimeBase time) {
    return to([&image] { return image.fillAmount(); }, [&image](float f) { image.setFillAmount(f); }, end, duration,
              image)
        .setUpdate(time);
}

TweenHandle color(ui::Graphic& graphic, Color end, float duration, TimeBase time) {
    return to([&graphic] { return graphic.color(); }, [&graphic](Color c) { graphic.setColor(c); }, end, duration,
              graphic)
        .setUpdate(time);
}

TweenHandle fade(ui::Graphic& graphic, float alpha, float duration, TimeBase time) {
    // The qualification is needed: the parameter alpha hides the function of the same name.
    return Tweens::alpha([&graphic] { return graphic.color(); }, [&graphic](Color c) { graphic.setColor(c); }, alpha,
                         duration, graphic)
        .setUpdate(time);
}

} // namespace engine::Tweens
