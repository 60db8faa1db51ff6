#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

// The target fields of the aimed shots. A target once found is kept, and searched for again
// by its tag only after it has gone.
struct VlyLockOnTarget {
    static constexpr const char* kNoTargetWarning = "Cannot shot because TargetTransform is not set.";

    bool m_setTargetFromTag = true;
    std::string m_targetTagName = "Player";
    engine::Ref<engine::Object> m_targetTransform;

    // The target, found by its tag when missing; none when there is no such object.
    engine::Object* FindTarget();
};
