#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// One object the rig follows. Influences weigh it against the other targets per axis
// (0 leaves that axis to the others); a new target blends in from where the camera was
// over blendDuration seconds of game time.
struct CameraTarget {
    Ref<Object> target;
    float influenceH = 1.f;
    float influenceV = 1.f;
    float blendDuration = 0.f;
    Vec2 offset{};

    float blendElapsed = 0.f;
    // The camera position when the target joined; taken on the rig's first pass after.
    Vec2 blendFrom{};
    bool blendFromKnown = false;
};

} // namespace engine
