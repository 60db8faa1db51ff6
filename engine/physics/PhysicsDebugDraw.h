#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

// Drawing target for PhysicsWorld::debugDraw (a devtools overlay, a test). World units.
class PhysicsDebugDraw {
public:
    virtual ~PhysicsDebugDraw() = default;

    // Corners counter-clockwise.
    virtual void drawBox(const std::array<Vec2, 4>& corners, Color color) = 0;
    virtual void drawCircle(Vec2 center, float radius, Color color) = 0;
    virtual void drawSegment(Vec2 from, Vec2 to, Color color) = 0;

protected:
    PhysicsDebugDraw() = default;
    PhysicsDebugDraw(const PhysicsDebugDraw&) = default;
    PhysicsDebugDraw& operator=(const PhysicsDebugDraw&) = default;
};

} // namespace engine
