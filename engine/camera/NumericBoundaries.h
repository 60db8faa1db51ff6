#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// World limits for the view of the CameraRig2D on the same object: the rig keeps the
// view's edges (not its centre) inside every limit in use. When the view is wider (or
// taller) than the two limits of an axis allow, it is centred between them.
class NumericBoundaries final : public Component {
public:
    bool useLeft = false;
    bool useRight = false;
    bool useTop = false;
    bool useBottom = false;
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;

    Vec2 clamp(Vec2 centre, float halfWidth, float halfHeight) const;
};

} // namespace engine
