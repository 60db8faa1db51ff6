/*
 * Moves the camera onto the hero, zooms in under slow motion, waits, then restores size and
 * position. With a rig the size changes are animated and finish in callbacks; without one they are
 * applied at once. Without a camera the routine ends before touching the time scale.
 */
#include "battle/world/ZoomCamObject.h"

#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <cmath>

void ZoomCamObject::awake() {
    // Taken once here rather than per activation, so enabling again during a zoom does not record
    // the zoomed size as the original.
    if (engine::Camera* cam = engine::Camera::main()) originalSize = cam->orthographicSize;
}

void ZoomCamObject::onEnable() { startRoutine(Zoom()); }

engine::Routine ZoomCamObject::Zoom() {
    ScenePlayController* scene = engine::findFirstObjectOfType<ScenePlayController>();
    engine::CameraRig2D* rig = scene && scene->cam2D ? scene->cam2D.get() : engine::findFirstObjectOfType<engine::CameraRig2D>();
    engine::Camera* cam = rig ? rig->camera() : engine::Camera::main();
    if (!cam) co_return;
    originPosition = cam->transform().position();
    if (scene && scene->heroController) {
        const engine::Vec3 hero = scene->heroController->mTrans().position();
        // Keeps the camera's own depth; only x and y follow the hero.
        posPlayer = {hero.x, hero.y, originPosition.z};
    } else {
        posPlayer = originPosition;
    }
    engine::Time::setTimeScale(timeScale);
    cam->transform().setPosition(posPlayer);
    const float slow = timeScale;
    // The slow motion ends with the zoom-in, unless a pause or an ad has taken the clock since.
    auto endSlowMotion = [slow] {
        if (std::abs(engine::Time::timeScale() - slow) < 1e-6f) engine::Time::setTimeScale(1.f);
    };
    if (rig) {
        rig->zoomTo(zoomSize, timeZoomIn, endSlowMotion, engine::CameraTime::Unscaled);
    } else {
        cam->orthographicSize = zoomSize;
        endSlowMotion();
    }
    // The wait begins alongside the zoom-in, not after it.
    co_await engine::Wait::seconds(timeOut);
    if (rig) {
        // The callback holds its own reference and position, so it does not depend on this
        // component still existing when the zoom-out ends.
        engine::Ref<engine::Camera> camera = cam;
        const engine::Vec3 back = originPosition;
        rig->zoomTo(originalSize, timeZoomIn, [camera, back] {
            if (camera) camera->transform().setPosition(back);
        }, engine::CameraTime::Unscaled);
    } else {
        cam->orthographicSize = originalSize;
        cam->transform().setPosition(originPosition);
    }
}
