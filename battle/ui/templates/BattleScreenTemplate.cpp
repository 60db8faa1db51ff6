#include "battle/ui/BattleScreenTemplates.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/templates/BattleScreenParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/UiEnums.h"

namespace {

namespace ui = engine::ui;

// The battle's canvases follow the screen's height alone: the controls and the HUD keep the
// same share of the height on every screen shape, as the camera keeps the ground line's place.
engine::Object& CanvasLayer(engine::Object& root, const char* name, UICanvasOrder order) {
    ui::Canvas& canvas = ui::createCanvas(name, &root);
    canvas.setSortingOrder(static_cast<int>(order));
    canvas.setMatchWidthOrHeight(1.f);
    return canvas.object();
}

void BuildBattleScreen(engine::Object& root) {
    engine::Object& controls = CanvasLayer(root, "CanvasController", UICanvasOrder::MAIN_PANEL);
    engine::Object& hud = CanvasLayer(root, "GUIManager", UICanvasOrder::EXTRA_PANEL);
    GUIManager& gui = hud.addComponent<GUIManager>();
    // The red of a hit or of low health lies under the controls: it tints the battle, never them.
    BattleScreenParts::BuildDamageOverlay(controls, gui);
    BattleScreenParts::BuildControls(controls);
    gui.canvasController = &controls;
    BattleScreenParts::BuildHud(hud, gui);
    BattleScreenParts::BuildEndPanels(hud, gui);
    BattleScreenParts::BuildPause(hud, gui);

    engine::Object& help = CanvasLayer(root, "CanvasHelp", UICanvasOrder::UPPER_PANEL);
    BattleScreenParts::BuildHelp(help, gui);
}

} // namespace

namespace BattleScreenTemplates {

void Register() {
    engine::Templates::add(kBattleScreen, BuildBattleScreen);
    BattleScreenParts::RegisterCardGlows();
}

} // namespace BattleScreenTemplates
