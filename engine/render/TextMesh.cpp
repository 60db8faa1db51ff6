#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"

#include <cmath>

namespace engine {

float TextMesh::worldFontHeight() const {
    return fontSize * characterSize * kUnitsPerFontSize * std::fabs(transform().lossyScale().y);
}

void TextMesh::submit(DrawList& list, const RenderView& view) {
    if (text.empty() || color.a <= 0.f) return;
    float pixels = worldFontHeight() * view.pixelsPerUnit;
    if (pixels < 1.f) return;
    DrawCommand& cmd = list.add();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.layer = sortingLayer();
    cmd.order = sortingOrder;
    cmd.center = view.toScreen(transform().position().xy());
    cmd.rotation = view.screenRotation(transform().rotationZ());
    cmd.runs.push_back({text, Color::white()});
    cmd.color = color;
    cmd.fontSize = pixels;
    cmd.align = alignment;
}

} // namespace engine
