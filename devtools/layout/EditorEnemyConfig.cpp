/*
 * Converts between an enemy marker and its level entry, and draws the marker. The position is
 * written out from the transform but not read in by SetEnemyData, so whoever creates the marker
 * places it.
 */
#include "devtools/layout/EditorEnemyConfig.h"

#include "devtools/layout/GizmoDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace devtools {
namespace {

constexpr engine::Color kMarkerColor{0.3f, 0.85f, 1.f, 0.8f};
constexpr float kMarkerSize = 0.8f;

} // namespace

EnemyData EditorEnemyConfig::GetEnemyData() const {
    EnemyData data;
    data.id = id;
    data.level = level;
    data.timeOut = delay;
    data.pos = transform().localPosition();
    data.scale = scale;
    return data;
}

void EditorEnemyConfig::SetEnemyData(const EnemyData& data) {
    id = data.id;
    level = data.level;
    delay = data.timeOut;
    scale = data.scale;
    transform().setLocalScale({scale, scale, scale});
}

void EditorEnemyConfig::DrawGizmos(GizmoDraw& draw, bool labelled) const {
    const engine::Vec3 at = transform().position();
    // The scale sizes the box here as well: 1.5 gives a side of 1.2, and the label starts 0.6
    // right of and above the centre, at the box's corner.
    const float side = kMarkerSize * scale;
    draw.drawCube(at, {side, side, 0.f}, labelled ? kMarkerColor : kMarkerColor.withAlpha(0.3f));
    if (!labelled) return;
    draw.drawLabel(at + engine::Vec3{side * 0.5f, side * 0.5f, 0.f},
                   engine::Log::concat(label.empty() ? "#" + std::to_string(id) : label, " ", delay, "s"),
                   engine::Color::white());
}

} // namespace devtools
