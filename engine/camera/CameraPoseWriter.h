#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// Remembers what a camera effect last wrote to a transform, so that a move made by someone
// else (a zoom jumping to the hero) reads as the new rest pose instead of being fought or
// folded into the effect. Local values are compared: they are stored, not recomputed, so
// an untouched transform always compares equal.
class CameraPoseWriter final {
public:
    bool positionMoved(const Transform& t) const { return !hasPosition_ || t.localPosition() != lastPosition_; }
    bool rotationMoved(const Transform& t) const { return !hasRotation_ || t.localRotationZ() != lastRotation_; }

    void writePosition(Transform& t, Vec2 xy) {
        t.setPosition({xy.x, xy.y, t.position().z});
        lastPosition_ = t.localPosition();
        hasPosition_ = true;
    }
    void writeRotation(Transform& t, float degrees) {
        t.setRotationZ(degrees);
        lastRotation_ = t.localRotationZ();
        hasRotation_ = true;
    }

private:
    Vec3 lastPosition_{};
    float lastRotation_ = 0.f;
    bool hasPosition_ = false;
    bool hasRotation_ = false;
};

} // namespace engine
