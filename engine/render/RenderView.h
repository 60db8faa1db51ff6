#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

// The main camera's projection taken once per frame, so that world renderers project
// thousands of points without walking the camera's transform each time. Screen points
// are pixels, origin bottom-left. Matches Camera::worldToScreenPoint.
struct RenderView {
    bool valid = false;
    Vec2 eye{};
    float rotation = 0.f;  // camera z rotation, degrees
    float pixelsPerUnit = 1.f;
    Vec2 screenSize{};

    static RenderView of(const Camera* camera);

    Vec2 toScreen(Vec2 world) const {
        Vec2 d = world - eye;
        return {screenSize.x * 0.5f + (d.x * cos_ + d.y * sin_) * pixelsPerUnit,
                screenSize.y * 0.5f + (-d.x * sin_ + d.y * cos_) * pixelsPerUnit};
    }
    // A world-space angle as seen on screen.
    float screenRotation(float worldDegrees) const { return worldDegrees - rotation; }
    // Whether a circle around a screen point touches the screen.
    bool onScreen(Vec2 center, float radius) const {
        return center.x + radius >= 0.f && center.x - radius <= screenSize.x && center.y + radius >= 0.f &&
               center.y - radius <= screenSize.y;
    }

private:
    float cos_ = 1.f;
    float sin_ = 0.f;
};

} // namespace engine
