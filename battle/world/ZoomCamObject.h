#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// On an effect object: each activation zooms the camera onto the hero in slow motion, then back.
class ZoomCamObject final : public engine::Component {
public:
    float originalSize = 5.f;
    float timeScale = 0.3f;  // the slow motion
    float zoomSize = 3.5f;   // orthographic size zoomed in
    float timeZoomIn = 0.2f; // seconds of each size change
    float timeOut = 0.5f;    // seconds between zooming in and out
    engine::Vec3 originPosition{};
    engine::Vec3 posPlayer{};

    void awake() override;
    void onEnable() override;

private:
    engine::Routine Zoom();
};
