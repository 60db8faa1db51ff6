/*
 * Builds two battle panels in code, the pause menu and the controls help, and hands both to
 * GUIManager. Each builder makes a panel under the root, adds its component, opens a window inside
 * it, then fills the component's pointers with the widgets it creates. No click handlers are
 * attached here; the panel classes get only the pointers. The help panel lays out a table of
 * HelpEntry rows as a two-column grid through HelpControl.
 */
#include "battle/ui/GUIManager.h"
#include "battle/ui/controls/ControlKeys.h"
#include "battle/ui/pause/PanelHelpIngame.h"
#include "battle/ui/pause/PanelPause.h"
#include "battle/ui/templates/BattleScreenParts.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;
namespace ui = engine::ui;

// One control as the help panel shows it: the control's face with its symbols, what it does, and
// its keys on a desktop (in the title colour).
struct HelpEntry {
    // Drawn left to right, one tile each. The text gets what the tiles leave of the cell's 680
    // units: five icons still leave 70, a sixth would make the width negative.
    std::vector<std::string> icons;
    // Not owned, so it has to outlive the entry; BuildHelp uses string literals.
    const char* does;
    std::string keys;
};

// Joins the labels in the order given, adding the separator only once there is text before it:
// labels A and D with ", " give "A, D". An empty list gives an empty string.
std::string KeysOf(std::initializer_list<ButtonSkill> buttons, const char* between) {
    std::string keys;
    for (ButtonSkill b : buttons) {
        if (!keys.empty()) keys += between;
        keys += ControlKeys::LabelOf(b);
    }
    return keys;
}

void HelpControl(engine::Object& body, const HelpEntry& entry, Vec2 at) {
    ui::RectTransform& cell = createNode("Control", body, {680.f, 120.f}, at);
    const float tile = 110.f;
    // Centre of the first tile, flush with the cell's left edge: -340 + 55 = -285.
    float x = -340.f + tile / 2.f;
    for (const std::string& icon : entry.icons) {
        ui::Image& face = createBox("Face", cell.object(), {tile, tile}, Palette::kControl, {x, 0.f});
        ui::createSpriteImage("Icon", face.object(), {tile * 0.72f, tile * 0.72f}, icon).setPreserveAspect(true);
        x += tile + 10.f;
    }
    // x already stands at the centre of the next tile, so half a tile back is where that tile
    // would begin. One icon leaves x at -165, giving textLeft -210, width 550 and centre 65; three
    // leave it at 75, giving 30, 310 and 185.
    const float textLeft = x - tile / 2.f + 10.f;
    const float width = 340.f - textLeft;
    const float centre = textLeft + width / 2.f;
    createText("Does", cell.object(), {width, 50.f}, 38.f, entry.does, Color::white(), {centre, 26.f}, engine::TextAlign::MiddleLeft);
    createText("Keys", cell.object(), {width, 44.f}, 35.f, entry.keys, Palette::kTitle, {centre, -28.f},
          engine::TextAlign::MiddleLeft);
}

// The caption is both the object's name and its label, so changing the text renames the object
// too.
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
    // A child of the replay button, so buttonReplay has to be assigned first.
    pause.textFuel = &createText("Fuel", pause.buttonReplay->object(), {110.f, 44.f}, 34.f, "x1", Palette::kTitle, {110.f, 30.f});
    pause.buttonMenu = &Action(body, "MENU", ButtonRole::kSecondary, {200.f, 0.f});
    pause.btnMusic = &Action(body, "MUSIC", ButtonRole::kNeutral, {-200.f, -140.f});
    pause.txtMusicState = &createText("State", pause.btnMusic->object(), {110.f, 44.f}, 34.f, "ON", Palette::kTitle, {110.f, 30.f});
    pause.btnSound = &Action(body, "SOUND", ButtonRole::kNeutral, {200.f, -140.f});
    pause.txtSoundState = &createText("State", pause.btnSound->object(), {110.f, 44.f}, 34.f, "ON", Palette::kTitle, {110.f, 30.f});
    pause.buttonHelp = &Action(body, "HELP", ButtonRole::kNeutral, {0.f, -270.f});
    gui.panelPause = &pause;
}

void BuildHelp(engine::Object& root, GUIManager& gui) {
    engine::Object& panel = ui::createUIObject("PanelHelpIngame", root, {}).object();
    PanelHelpIngame& help = panel.addComponent<PanelHelpIngame>();
    engine::Object& body = createWindow(panel, {1500.f, 860.f}, "HOW TO PLAY");
    using B = ButtonSkill;
    // Key labels are read once, while this table is built.
    const HelpEntry entries[] = {
        {{"Sprites/UI/Battle/Left", "Sprites/UI/Battle/Right"}, "Hold to move", KeysOf({B::GO_LEFT_BUTTON, B::GO_RIGHT_BUTTON}, ", ")},
        {{"Sprites/UI/Battle/Attack"}, "Attack", ControlKeys::LabelOf(B::ATTACK_NORMAL_BUTTON)},
        {{"Sprites/UI/Battle/Jump"}, "Jump", ControlKeys::LabelOf(B::JUMP_BUTON)},
        {{"Sprites/UI/Battle/Dash"}, "Dash through", ControlKeys::LabelOf(B::DASH_BUTTON)},
        {{"Sprites/UI/Battle/Skill"}, "Skills, then cool down",
         KeysOf({B::SLOT_SKILL_1, B::SLOT_SKILL_2, B::SLOT_SKILL_3, B::SLOT_SKILL_4}, " ")},
        {{"Sprites/Reward/HealthUp", "Sprites/Reward/DamageUp", "Sprites/Reward/ArmorUp"}, "Potions",
         KeysOf({B::ITEM_HP, B::ITEM_ATTACK, B::ITEM_DEFENSE}, " ")},
    };
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // Even entries go left, odd ones right, and i / 2 is a whole row number: entry 5 lands at
        // y = 240 - 2 * 135 = -30. A fourth row would run into the potions block, whose top is at
        // -90.
        const float column = i % 2 == 0 ? -360.f : 360.f;
        HelpControl(body, entries[i], {column, 240.f - static_cast<float>(i / 2) * 135.f});
    }
    engine::Object& items = ui::createUIObject("Potions", body, {1380.f, 180.f}).object();
    items.getComponent<ui::RectTransform>()->setAnchoredPosition({0.f, -180.f});
    help.panelItem = &items;
    const struct {
        const char* text;
        // Points at the help component's own field, so the loop stores each line's object straight
        // into it.
        engine::Ref<engine::Object>* slot;
    } sections[] = {{"HP: heals the hero", &help.panelItemHP},
                    {"ATK+: more damage for a while", &help.panelItemAttack},
                    {"DEF+: less damage for a while", &help.panelItemArmor}};
    float y = 55.f;
    for (const auto& section : sections) {
        ui::Text& text = createText("Potion", items, {1200.f, 52.f}, 38.f, section.text, Color::white(), {0.f, y});
        *section.slot = &text.object();
        y -= 55.f;
    }
    help.buttonClose = &createTextButton("Close", body, {300.f, 100.f}, ButtonRole::kPrimary, "CLOSE", {0.f, -340.f});
    gui.panelHelpIngame = &help;
}

} // namespace BattleScreenParts
