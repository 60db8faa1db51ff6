#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <deque>

// A trail behind a moving effect (a projectile): the object's recent positions, each kept for
// `time` seconds of game time, drawn through the LineRenderer on the same object.
class EffectTrail final : public engine::Component {
public:
    float time = 0.25f;
    // A new point only once the object has moved this far.
    float minVertexDistance = 0.05f;

    // Forgets every point, so a reused projectile starts its trail afresh.
    void Clear();
    std::size_t pointCount() const { return points_.size(); }

    void lateUpdate() override;

private:
    struct Point {
        engine::Vec3 position;
        float born;
    };
    void draw();

    std::deque<Point> points_;
};
