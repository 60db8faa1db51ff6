#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TextMesh::worldFontHeight() const {
    return fontSize * characterSize * kUnitsPerFontSize * std::fabs(transform().lossyScale().y);
}

void TextMesh::submit(DrawList& list, const RenderView& view) {
    if (text.empty() || color.a <= 0.f) return;
    float pixels = worldFontHeight() * view.pixelsPerUnit;
    if (pixels < 1.f) return;
    const Vec2 centre = view.toScreen(transform().position().xy());
    const float rotation = view.screenRotation(transform().rotationZ());
    auto add = [&](Vec2 at, Color tint) {
        DrawCommand& cmd = list.add();
        cmd.kind = DrawCommand::Kind::Text;
        cmd.layer = sortingLayer();
        cmd.order = sortingOrder;
        cmd.center = at;
        cmd.rotation = rotation;
        cmd.runs.push_back({text, Color::white(), TextFace{bold, false, 0.f}});
        cmd.color = tint;
        cmd.fontSize = pixels;
        cmd.align = alignment;
    };
    if (outlineColor.a > 0.f && outlineWidth > 0.f) {
        // Eight copies around the text: the glyph texture is made once and tinted each time.
        // The ring stays whole through the first half of a fade, so the text keeps its contrast.
        Color ring = outlineColor;
        ring.a *= std::min(1.f, 2.f * color.a);
        const float r = std::max(1.f, outlineWidth * pixels);
        constexpr float kDiagonal = 0.7071f;
        constexpr Vec2 kAround[] = {{1.f, 0.f},  {-1.f, 0.f}, {0.f, 1.f},         {0.f, -1.f},
                                    {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal},
                                    {-kDiagonal, -kDiagonal}};
        for (Vec2 d : kAround) add(centre + d * r, ring);
    }
    add(centre, color);
}

} // namespace engine
