#include "battle/ui/GUIManager.h"
#include "battle/ui/pause/PanelHelpIngame.h"
#include "battle/ui/pause/PanelPause.h"
#include "battle/ui/templates/BattleScreenParts.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <string_view>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

ui::Button& Action(engine::Object& body, const char* caption, std::string_view role, Vec2 pos,
                   ui::Text** captionOut = nullptr) {
    return createTextButton(caption, body, {320.f, 110.f}, role, caption, pos, Anchor::kCenter, captionOut);
}

} // namespace

namespace BattleScreenParts {

void BuildPause(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = ui::createUIObject("PanelPause", root, {}).object();
    PanelPause& pause = panel.addComponent<PanelPause>();
    engine::Object& body = createWindow(panel, {1000.f, 720.f}, "PAUSED");
    pause.buttonResume = &Action(body, "RESUME", ButtonRole::kPrimary, {0.f, 140.f});
    pause.buttonReplay = &Action(body, "REPLAY", ButtonRole::kNeutral, {-200.f, 0.f});
    pause.textFuel = &createText("Fuel", pause.buttonReplay->object(), {100.f, 40.f}, 30.f, "x1", Palette::kTitle, {110.f, 30.f});
    pause.buttonMenu = &Action(body, "MENU", ButtonRole::kSecondary, {200.f, 0.f});
    pause.btnMusic = &Action(body, "MUSIC", ButtonRole::kNeutral, {-200.f, -140.f});
    pause.txtMusicState = &createText("State", pause.btnMusic->object(), {100.f, 40.f}, 30.f, "ON", Palette::kTitle, {110.f, 30.f});
    pause.btnSound = &Action(body, "SOUND", ButtonRole::kNeutral, {200.f, -140.f});
    pause.txtSoundState = &createText("State", pause.btnSound->object(), {100.f, 40.f}, 30.f, "ON", Palette::kTitle, {110.f, 30.f});
    pause.buttonHelp = &Action(body, "HELP", ButtonRole::kNeutral, {0.f, -270.f});
    gui.panelPause = &pause;
}

void BuildHelp(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = ui::createUIObject("PanelHelpIngame", root, {}).object();
    PanelHelpIngame& help = panel.addComponent<PanelHelpIngame>();
    engine::Object& body = createWindow(panel, {1500.f, 860.f}, "HOW TO PLAY");
    createText("Controls", body, {1380.f, 200.f}, 40.f,
          "Hold < or > to move, ATK to attack, JUMP and DASH to dodge.\nSkills 1-4 cool down after each use.",
          Color::white(), {0.f, 200.f});
    engine::Object& items = ui::createUIObject("Potions", body, {1380.f, 300.f}).object();
    help.panelItem = &items;
    const struct {
        const char* text;
        engine::Ref<engine::Object>* slot;
    } sections[] = {{"HP: heals the hero", &help.panelItemHP},
                    {"ATK+: more damage for a while", &help.panelItemAttack},
                    {"DEF+: less damage for a while", &help.panelItemArmor}};
    float y = 90.f;
    for (const auto& section : sections) {
        ui::Text& text = createText("Potion", items, {1200.f, 60.f}, 38.f, section.text, Palette::kTitle, {0.f, y});
        *section.slot = &text.object();
        y -= 90.f;
    }
    help.buttonClose = &createTextButton("Close", body, {300.f, 100.f}, ButtonRole::kPrimary, "CLOSE", {0.f, -340.f});
    gui.panelHelpIngame = &help;
}

} // namespace BattleScreenParts
