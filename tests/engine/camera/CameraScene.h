/*
 * Sets up the scene that the camera tests share: a runtime, a camera object and helpers that add a
 * rig or a target to it.
 */
#pragma once

#include "engine/camera/CameraRig2D.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace camera_test {

// A headless runtime with a camera at (0, 0, -10) whose view is 16 x 9 world units.
struct CameraScene {
    // Members are built in the order they stand here, and the camera is added to cameraObject, so
    // that one must come first.
    engine::Runtime runtime;
    engine::Object& cameraObject = engine::Object::create("camera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();

    CameraScene() {
        engine::Screen::setSize(1280, 720);
        // Half the view's height; times 1280 / 720 it gives a half width of 8.
        camera.orthographicSize = 4.5f;
        cameraObject.transform().setPosition({0.f, 0.f, -10.f});
    }

    engine::CameraRig2D& addRig() { return cameraObject.addComponent<engine::CameraRig2D>(); }

    static engine::Object& makeTarget(const char* name, engine::Vec2 at) {
        engine::Object& o = engine::Object::create(name);
        o.transform().setPosition(at);
        return o;
    }

    engine::Vec3 cameraPosition() const { return cameraObject.transform().position(); }
};

} // namespace camera_test
