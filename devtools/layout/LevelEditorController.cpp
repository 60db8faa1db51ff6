/*
 * Carries a level from its data into editable markers and back. Load builds a child object per
 * wave and, through AddEnemy, one per enemy below it; GetWaves reads the same tree, so edits to
 * transforms and fields are picked up directly. listWaveConfig fixes the wave order, while enemies
 * are found among each wave's children. The list may hold references to destroyed markers, so
 * readers go through Waves, which skips them.
 */
#include "devtools/layout/LevelEditorController.h"

#include "devtools/layout/EditorEnemyConfig.h"
#include "devtools/layout/EditorWaveConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/data/EnemyConfigManager.h"

#include <string>

namespace devtools {

EditorWaveConfig& LevelEditorController::CreateWave() {
    const auto n = static_cast<float>(listWaveConfig.size());
    // Entries of destroyed markers still count. With two entries the next is "Wave3", at x = 32
    // with the default spacing.
    engine::Object& marker = engine::Object::create("Wave" + std::to_string(listWaveConfig.size() + 1), &object());
    marker.transform().setLocalPosition({distanceWave * n, 0.f, 0.f});
    auto& wave = marker.addComponent<EditorWaveConfig>();
    listWaveConfig.emplace_back(wave);
    return wave;
}

void LevelEditorController::ShowTime() {
    totalTime = 0.f;
    for (EditorWaveConfig* wave : Waves()) {
        wave->ShowDetail();
        // Adds the wave's latest enemy delay; the wave's own delay is not part of the sum. Waves
        // at 8 and 12 give 20.
        totalTime += wave->time;
    }
}

std::vector<EditorWaveConfig*> LevelEditorController::Waves() const {
    std::vector<EditorWaveConfig*> out;
    for (const auto& wave : listWaveConfig) {
        if (wave) out.push_back(wave.get());
    }
    return out;
}

void LevelEditorController::Load(const LevelConfig& config, const EditorEnemyManager& templates,
                                 const EnemyConfigManager& enemies) {
    // Waves returns a separate vector, so destroying markers does not disturb the loop. The list
    // is cleared before CreateWave runs, so names start again at Wave1.
    for (EditorWaveConfig* wave : Waves()) engine::Object::destroy(&wave->object());
    listWaveConfig.clear();
    levelConfig = config;
    SetLevel(config.level);
    for (const WaveData& data : config.listWave) {
        EditorWaveConfig& wave = CreateWave();
        wave.transform().setLocalPosition(data.pos);
        wave.healthScale = data.healthScale;
        wave.delay = data.delay;
        wave.length = data.length;
        wave.borderL = data.borderL;
        wave.borderR = data.borderR;
        for (const EnemyData& entry : data.listEnemyData) AddEnemy(wave, entry, templates, enemies);
    }
}

EditorEnemyConfig& LevelEditorController::AddEnemy(EditorWaveConfig& wave, const EnemyData& data,
                                                   const EditorEnemyManager& templates,
                                                   const EnemyConfigManager& enemies) {
    // An unknown id yields null and a name such as "Enemy 42", so the entry still gets a marker.
    const Enemy* enemy = enemies.FindEnemyConfig(data.id);
    engine::Object& marker = engine::Object::create(enemy ? enemy->Name : "Enemy " + std::to_string(data.id),
                                                    &wave.object());
    marker.transform().setLocalPosition(data.pos);
    auto& config = marker.addComponent<EditorEnemyConfig>();
    if (const ::EditorEnemyConfig* preset = templates.GetEnemyConfig(data.id)) config.isSelected = preset->isSelected;
    config.label = marker.name();
    config.SetEnemyData(data);
    return config;
}

std::vector<WaveData> LevelEditorController::GetWaves() const {
    std::vector<WaveData> out;
    for (const EditorWaveConfig* wave : Waves()) {
        WaveData data;
        // Numbered from zero by output order, so skipped references leave no gap; the id the wave
        // was loaded with is not used.
        data.id = static_cast<int>(out.size());
        data.pos = wave->transform().localPosition();
        data.length = wave->length;
        data.borderL = wave->borderL;
        data.borderR = wave->borderR;
        data.healthScale = wave->healthScale;
        data.delay = wave->delay;
        // Enemies switched off in the tree are absent from the result, as EnemyMarkers returns
        // active ones.
        for (const EditorEnemyConfig* marker : wave->EnemyMarkers()) data.listEnemyData.push_back(marker->GetEnemyData());
        out.push_back(std::move(data));
    }
    return out;
}

void LevelEditorController::DrawGizmos(GizmoDraw& draw, int focus) const {
    const auto waves = Waves();
    // The focused wave last, so its labels are placed over the faded neighbours'.
    for (std::size_t i = 0; i < waves.size(); ++i) {
        if (static_cast<int>(i) != focus) waves[i]->DrawGizmos(draw, false);
    }
    // An index outside the list matches no wave, so all enemies are then drawn faded and without
    // labels.
    if (focus >= 0 && focus < static_cast<int>(waves.size())) waves[static_cast<std::size_t>(focus)]->DrawGizmos(draw, true);
}

} // namespace devtools
