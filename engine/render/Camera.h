#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Orthographic 2D camera. It looks down -z at its transform's x/y; orthographicSize is
// half the view's height in world units, and the width follows the screen's aspect.
// Screen points are pixels with the origin at the bottom-left.
class Camera final : public Component {
public:
    float orthographicSize = 5.f;
    Color backgroundColor{0.1f, 0.12f, 0.16f, 1.f};
    // Cameras draw in increasing depth; main() is the live camera tagged "MainCamera",
    // else the live one with the lowest depth.
    float depth = 0.f;

    static Camera* main();

    float aspect() const;
    float halfWidth() const { return orthographicSize * aspect(); }
    // World units per pixel.
    float unitsPerPixel() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // Viewport coordinates run from (0,0) bottom-left to (1,1) top-right.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
