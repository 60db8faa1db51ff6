#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/data/LevelConfig.h"

#include <vector>

struct EditorEnemyManager;

namespace devtools {

class EditorEnemyConfig;
class EditorWaveConfig;
class GizmoDraw;

// The root of a level layout: one wave marker per wave, one enemy marker per enemy, which a
// developer moves and retimes before the layout is written back as the level's waves.
class LevelEditorController final : public engine::Component {
public:
    static constexpr float kDefaultDistanceWave = 16.f;

    int level = 1;
    std::vector<engine::Ref<EditorWaveConfig>> listWaveConfig{};
    LevelConfig levelConfig{}; // the level being laid out
    float distanceWave = kDefaultDistanceWave; // spacing of new waves
    float totalTime = 0.f;

    void SetLevel(int value) { level = value; }
    // "Wave<n + 1>" at (distanceWave x n, 0, 0) below the root, n being the waves so far.
    EditorWaveConfig& CreateWave();
    // Every wave's ShowDetail, and the sum of their times.
    void ShowTime();

    // Replaces the markers by the level's waves and enemies. An enemy's marker takes its
    // template's values from `templates` (the shipped marker table) before the entry's own,
    // and its name from `enemies`.
    void Load(const LevelConfig& config, const EditorEnemyManager& templates, const EnemyConfigManager& enemies);
    // A marker for the entry at the entry's position in the wave.
    EditorEnemyConfig& AddEnemy(EditorWaveConfig& wave, const EnemyData& data, const EditorEnemyManager& templates,
                                const EnemyConfigManager& enemies);
    // The live wave markers, in list order.
    std::vector<EditorWaveConfig*> Waves() const;
    // The level's waves as the markers lay them out, numbered in list order.
    std::vector<WaveData> GetWaves() const;

    // Every wave; the enemies of the wave at `focus` with their labels, the others faded.
    void DrawGizmos(GizmoDraw& draw, int focus) const;
};

} // namespace devtools
