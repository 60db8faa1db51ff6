#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Object;
} // namespace engine

// A hanging spider's thread: a line from its fixed upper end to where it meets the body,
// redrawn every frame so it lengthens and shortens as the spider moves.
class RopeSpider final : public engine::Component {
public:
    engine::Vec3 v3_PosStart{};
    engine::Ref<engine::Object> transEnd;
    engine::Ref<engine::LineRenderer> plasmaLine; // the same object's when unset
    bool isInit = false;

    void Init(float x, float y, float z);
    void UpdateFrame();
    // A thread shown again starts collapsed, until the next frame draws it.
    void onEnable() override;
};
