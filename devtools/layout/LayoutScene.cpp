/*
 * Assembles the layout scene in dependency order: camera, loaded layout, then the view that points
 * at both. The returned controller belongs to its scene object, not to the caller.
 */
#include "devtools/layout/LayoutScene.h"

#include "devtools/layout/LayoutView.h"
#include "devtools/layout/LevelEditorController.h"
#include "devtools/scenes/DevCaption.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace devtools {

LevelEditorController& BuildLayoutScene(const LevelConfig& level, const EditorEnemyManager& templates,
                                        const EnemyConfigManager& enemies, int focus) {
    engine::Object& eyeObject = engine::Object::create("Main Camera");
    eyeObject.setTag("MainCamera");
    auto& eye = eyeObject.addComponent<engine::Camera>();
    auto& layout = engine::Object::create("Level Layout").addComponent<LevelEditorController>();
    layout.Load(level, templates, enemies);
    engine::Object& viewObject = engine::Object::create("Layout View");
    // Kept inactive while its references are filled in: LayoutView's onEnable calls Focus at once,
    // which returns early without a layout and would leave the camera and caption unset.
    viewObject.setActive(false);
    auto& view = viewObject.addComponent<LayoutView>();
    view.layout = layout;
    view.eye = eye;
    view.caption = AddDevCaption("");
    view.focus = focus;
    viewObject.setActive(true);
    return layout;
}

} // namespace devtools
