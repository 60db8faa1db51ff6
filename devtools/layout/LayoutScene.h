#pragma once

struct EditorEnemyManager;
struct EnemyConfigManager;
struct LevelConfig;

namespace devtools {

class LevelEditorController;

// A level's layout in the active scene: a camera, the layout root with a marker per wave and
// enemy, the caption and the view that frames the wave at `focus`.
LevelEditorController& BuildLayoutScene(const LevelConfig& level, const EditorEnemyManager& templates,
                                        const EnemyConfigManager& enemies, int focus);

} // namespace devtools
