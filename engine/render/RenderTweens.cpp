/*
 * Builds tweens from a getter and a setter over a sprite's colour or a camera's size, then sets
 * their time base. The lambdas capture the target by reference, so it must still exist whenever
 * they run.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::Tweens {

TweenHandle color(SpriteRenderer& sprite, Color end, float duration, TimeBase time) {
    return to([&sprite] { return sprite.color; }, [&sprite](Color c) { sprite.color = c; }, end, duration, sprite)
        .setUpdate(time);
}

TweenHandle fade(SpriteRenderer& sprite, float alpha, float duration, TimeBase time) {
    // Qualified because the parameter alpha hides the function of that name.
    return Tweens::alpha([&sprite] { return sprite.color; }, [&sprite](Color c) { sprite.color = c; }, alpha, duration,
                         sprite)
        .setUpdate(time);
}

TweenHandle orthographicSize(Camera& camera, float end, float duration, TimeBase time) {
    return to([&camera] { return camera.orthographicSize; }, [&camera](float size) { camera.orthographicSize = size; },
              end, duration, camera)
        .setUpdate(time);
}

} // namespace engine::Tweens
