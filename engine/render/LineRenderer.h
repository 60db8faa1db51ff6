#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A strip of straight segments through points (a laser, a spider's thread), drawn as
// plain-colour quads of the given world width. Points are world positions, or the
// object's local ones with useWorldSpace false.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> positions;
    float width = 0.1f;
    Color color = Color::white();
    bool useWorldSpace = true;

    void setPosition(std::size_t index, Vec3 p) {
        if (index >= positions.size()) positions.resize(index + 1);
        positions[index] = p;
    }

    void submit(DrawList& list, const RenderView& view) override;
};

} // namespace engine
