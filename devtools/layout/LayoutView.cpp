/*
 * Hooks the layout's drawing into the render system while enabled and moves the camera between
 * waves. Key presses go through Focus, which refreshes the wave figures, clamps the index, places
 * the camera and rewrites the caption. The drawing callback reads the same index when it runs, so
 * a change of focus needs no further notice.
 */
#include "devtools/layout/LayoutView.h"

#include "devtools/layout/DrawListGizmos.h"
#include "devtools/layout/EditorWaveConfig.h"
#include "devtools/layout/LevelEditorController.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace devtools {

void LayoutView::onEnable() {
    contributor_ = engine::Runtime::current().system<engine::RenderSystem>().addContributor([this](engine::DrawList& list) {
        const engine::RenderView view = engine::RenderView::of(engine::Camera::main());
        if (!view.valid || !layout) return;
        // Built anew for each call, so label placement starts empty and follows the camera's
        // present view.
        DrawListGizmos gizmos(list, view, engine::Runtime::current().system<engine::RenderSystem>().backend(),
                              kLabelShare * view.screenSize.y);
        layout->DrawGizmos(gizmos, focus);
    });
    Focus(focus);
}

void LayoutView::onDisable() {
    // The render system is looked up with a null check, so disabling also works when it is not
    // there.
    if (auto* render = engine::Runtime::current().findSystem<engine::RenderSystem>()) render->removeContributor(contributor_);
    contributor_ = 0;
}

void LayoutView::update() {
    if (engine::Input::getKeyDown(engine::Key::Right)) Focus(focus + 1);
    if (engine::Input::getKeyDown(engine::Key::Left)) Focus(focus - 1);
}

void LayoutView::Focus(int index) {
    if (!layout) return;
    // Must come before the caption is built, which reads numberEnemy, time and totalTime.
    layout->ShowTime();
    const auto waves = layout->Waves();
    // With three waves, Right on index 2 asks for 3 and stays at 2; Left on 0 stays at 0.
    focus = waves.empty() ? 0 : std::clamp(index, 0, static_cast<int>(waves.size()) - 1);
    if (eye) {
        eye->orthographicSize = kViewHalfHeight;
        const engine::Vec3 at = waves.empty() ? layout->transform().position() : waves[static_cast<std::size_t>(focus)]->transform().position();
        eye->transform().setPosition({at.x, at.y + kViewRaise, eye->transform().position().z});
    }
    if (!caption) return;
    if (waves.empty()) {
        caption->setText(engine::Log::concat("Level ", layout->level, ": no waves"));
        return;
    }
    const EditorWaveConfig& wave = *waves[static_cast<std::size_t>(focus)];
    caption->setText(engine::Log::concat("Level ", layout->level, ", ", wave.object().name(), " of ", waves.size(),
                                         ", enemies ", wave.numberEnemy, ", last at ", wave.time, " s, health x",
                                         wave.healthScale, "; level ", layout->totalTime, " s. Left/Right: waves"));
}

} // namespace devtools
