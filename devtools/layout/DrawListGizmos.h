#pragma once

#include "devtools/layout/GizmoDraw.h"
#include "engine/render/RenderView.h"

#include <vector>

namespace engine {
class DrawList;
class RenderBackend;
} // namespace engine

namespace devtools {

// Gizmos as draw commands through the main camera's view, above the world. Labels sit on a
// dark plate, so they read over any box, and a label that would cover an earlier one moves up
// until it is clear.
class DrawListGizmos final : public GizmoDraw {
public:
    static constexpr int kOrder = 30000;

    DrawListGizmos(engine::DrawList& list, const engine::RenderView& view, engine::RenderBackend& measure,
                   float labelSize)
        : list_(list), view_(view), measure_(measure), labelSize_(labelSize) {}

    void drawCube(engine::Vec3 center, engine::Vec3 size, engine::Color color) override;
    void drawLabel(engine::Vec3 at, std::string_view text, engine::Color color) override;

private:
    struct Placed {
        engine::Vec2 min, max;
    };
    void Quad(engine::Vec2 min, engine::Vec2 max, engine::Color color, int order);

    engine::DrawList& list_;
    const engine::RenderView& view_;
    engine::RenderBackend& measure_;
    float labelSize_;
    std::vector<Placed> labels_;
};

} // namespace devtools
