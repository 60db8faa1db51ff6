/*
 * Gathers a wave's enemy markers from the object tree at each call, so no list has to be kept in
 * step when markers are added or removed. ShowDetail stores the enemy count and latest delay;
 * DrawGizmos does not depend on them.
 */
#include "devtools/layout/EditorWaveConfig.h"

#include "devtools/layout/EditorEnemyConfig.h"
#include "devtools/layout/GizmoDraw.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace devtools {
namespace {

constexpr engine::Color kWaveColor{1.f, 0.92f, 0.016f, 0.5f};
constexpr engine::Color kBorderColor{1.f, 0.f, 0.f, 1.f};

} // namespace

std::vector<EditorEnemyConfig*> EditorWaveConfig::EnemyMarkers() const {
    return object().getComponentsInChildren<EditorEnemyConfig>(false);
}

void EditorWaveConfig::ShowDetail() {
    const auto markers = EnemyMarkers();
    numberEnemy = static_cast<int>(markers.size());
    // Starts from the stored time: with 8 held and delays of 3 and 5 it stays 8.
    for (const EditorEnemyConfig* marker : markers) time = std::max(time, marker->delay);
}

void EditorWaveConfig::DrawGizmos(GizmoDraw& draw, bool detailed) const {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 size{kGizmoWidth, kGizmoHeight, 0.f};
    draw.drawCube(at, size, kWaveColor);
    // Borders are offsets from the wave's own position, so moving the marker moves them too.
    draw.drawCube(at + engine::Vec3{borderL, 0.f, 0.f}, size, kBorderColor);
    draw.drawCube(at + engine::Vec3{borderR, 0.f, 0.f}, size, kBorderColor);
    draw.drawLabel(at + engine::Vec3{0.4f, kGizmoHeight * 0.5f - 1.2f, 0.f}, object().name(), kWaveColor.withAlpha(1.f));
    for (const EditorEnemyConfig* marker : EnemyMarkers()) marker->DrawGizmos(draw, detailed);
}

} // namespace devtools
