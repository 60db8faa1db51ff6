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

engine::Object& CanvasLayer(engine::Object& root, const char* name, UICanvasOrder order) {
    ui::Canvas& canvas = ui::createCanvas(name, &root);
    canvas.setSortingOrder(static_cast<int>(order));
    return canvas.object();
}

void BuildBattleScreen(engine::Object& root) {
    engine::Object& controls = CanvasLayer(root, "CanvasController", UICanvasOrder::MAIN_PANEL);
    BattleScreenParts::BuildControls(controls);

    engine::Object& hud = CanvasLayer(root, "GUIManager", UICanvasOrder::EXTRA_PANEL);
    GUIManager& gui = hud.addComponent<GUIManager>();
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
