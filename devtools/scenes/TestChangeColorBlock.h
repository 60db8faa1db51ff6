#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace devtools {

// Tints a skeleton with the hit-flash colour ("_Black").
class TestChangeColorBlock final : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> render;

    void ChangeColorBlock(engine::Color color);
};

} // namespace devtools
