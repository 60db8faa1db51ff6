/*
 * Turns world-space boxes and labels into screen-space commands appended to the draw list it was
 * given. Both shapes go through the view's projection, then Quad emits a four-point polygon. Draw
 * order layers them: boxes at kOrder, label plates one above, text two above. Placed plates are
 * remembered for the object's lifetime, so earlier labels keep their spot and a new frame needs a
 * new instance.
 */
#include "devtools/layout/DrawListGizmos.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <string>

namespace devtools {
namespace {

constexpr engine::Color kPlate{0.05f, 0.06f, 0.08f, 0.8f};

} // namespace

void DrawListGizmos::Quad(engine::Vec2 min, engine::Vec2 max, engine::Color color, int order) {
    engine::DrawCommand& command = list_.add();
    command.kind = engine::DrawCommand::Kind::Polygon;
    command.order = order;
    command.color = color;
    command.points = {min, {max.x, min.y}, max, {min.x, max.y}};
}

void DrawListGizmos::drawCube(engine::Vec3 center, engine::Vec3 size, engine::Color color) {
    const engine::Vec2 half{size.x * 0.5f, size.y * 0.5f};
    Quad(view_.toScreen(center.xy() - half), view_.toScreen(center.xy() + half), color, kOrder);
}

void DrawListGizmos::drawLabel(engine::Vec3 at, std::string_view text, engine::Color color) {
    const engine::Vec2 size = measure_.measureText(text, labelSize_);
    const float pad = labelSize_ * 0.15f;
    engine::Vec2 min = view_.toScreen(at.xy());
    const auto overlaps = [&](const Placed& p) {
        return min.x < p.max.x && min.x + size.x + 2.f * pad > p.min.x && min.y < p.max.y &&
               min.y + size.y + 2.f * pad > p.min.y;
    };
    // The comparisons are strict, so touching plates do not overlap. y only grows, so the search
    // ends: a plate at y 60 that hits one spanning 50 to 76 moves to 76 and is tested again.
    for (auto hit = std::find_if(labels_.begin(), labels_.end(), overlaps); hit != labels_.end();
         hit = std::find_if(labels_.begin(), labels_.end(), overlaps)) {
        min.y = hit->max.y;
    }
    const engine::Vec2 max = min + size + engine::Vec2{2.f * pad, 2.f * pad};
    labels_.push_back({min, max});
    Quad(min, max, kPlate, kOrder + 1);
    engine::DrawCommand& command = list_.add();
    command.kind = engine::DrawCommand::Kind::Text;
    command.order = kOrder + 2;
    command.center = min + engine::Vec2{pad, pad};
    command.color = engine::Color::white();
    command.runs = {engine::TextRun{std::string(text), color}};
    command.fontSize = labelSize_;
    command.align = engine::TextAlign::LowerLeft;
}

} // namespace devtools
