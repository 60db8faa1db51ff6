/*
 * Each frame the camera's step since the position kept in currentPos is handed to the layers and
 * carried objects, so they follow differences, not absolute places.
 */
#include "battle/world/BackgroundMovingController.h"

#include "battle/scene/ScenePlayController.h"
#include "battle/world/BaseBackgroundMoving.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

void BackgroundMovingController::awake() {
    if (!mainCam) mainCam = ScenePlayController::Instance().mainCam;
    if (!mainCam) mainCam = engine::Camera::main();
}

// Without this baseline the first step would run from the origin: a camera starting at x 12 would
// move everything by 12 at once.
void BackgroundMovingController::start() {
    if (engine::Camera* cam = mainCam.get()) {
        const engine::Vec3 p = cam->transform().position();
        currentPos = {p.x, p.y};
    }
}

void BackgroundMovingController::lateUpdate() {
    if (engine::Camera* cam = mainCam.get()) {
        const engine::Vec3 p = cam->transform().position();
        Follow({p.x, p.y});
    }
}

void BackgroundMovingController::Follow(engine::Vec2 camera) {
    distance = camera - currentPos;
    currentPos = camera;
    for (const auto& layer : bgs) {
        if (layer) layer->Move(distance.x, distance.y);
    }
    for (const auto& carried : obj) {
        if (carried) carried->Move(distance.x, distance.y);
    }
}
