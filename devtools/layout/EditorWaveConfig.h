#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace devtools {

class EditorEnemyConfig;
class GizmoDraw;

// A wave marker of a level layout, a child of the layout root; its enemy markers are its
// children. Mirrors one wave: `delay`, `healthScale`, `length` and the borders, with the marker's
// local position as the wave's.
class EditorWaveConfig final : public engine::Component {
public:
    static constexpr float kGizmoHeight = 15.f;
    static constexpr float kGizmoWidth = 0.5f;

    float healthScale = 1.f;
    float delay = 1.f;
    float length = 20.f;
    float borderL = -12.f;
    float borderR = 12.f;
    int numberEnemy = 0;
    float time = 0.f; // the latest enemy delay seen; it never shrinks
    bool isTut = false;

    // Counts the active enemy markers and raises `time` to the latest of their delays.
    void ShowDetail();
    // The active enemy markers below this wave, in child order.
    std::vector<EditorEnemyConfig*> EnemyMarkers() const;

    // A half-transparent yellow box at the wave, red ones at its borders, then the enemies
    // (with their labels when `detailed`).
    void DrawGizmos(GizmoDraw& draw, bool detailed = true) const;
};

} // namespace devtools
