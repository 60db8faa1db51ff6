#pragma once

#include "engine/core/Component.h"
#include "foundation/data/Enemy.h"

#include <string>

namespace devtools {

class GizmoDraw;

// An enemy marker of a level layout, a child of its wave's marker: one entry of the wave.
// `delay` is the entry's timeOut and the marker's local position its pos.
class EditorEnemyConfig final : public engine::Component {
public:
    int id = 1;
    int level = 1;
    float delay = 0.f;
    bool isSelected = false;
    float scale = 1.f;
    std::string label{}; // the enemy's name, drawn beside the marker

    EnemyData GetEnemyData() const;
    // Takes id, level, timeOut and scale, and sizes the marker by the scale; the marker stays
    // where it is.
    void SetEnemyData(const EnemyData& data);

    // Its box, and with `labelled` its name and delay beside it; without, the box is faded.
    void DrawGizmos(GizmoDraw& draw, bool labelled) const;
};

} // namespace devtools
