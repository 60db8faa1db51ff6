/*
 * Builds the settings popup and the quit popup and registers both builders by screen name. Each
 * starts from the shared window with its close button, then adds a controller to the root and
 * fills its references. The buttons get their actions later, when the controllers' InitFirst wires
 * them.
 */
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/BackObj.h"
#include "lobby/LobbyScreens.h"
#include "lobby/settings/SettingController.h"

#include <string>

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::ui;

// A popup window with its close button; the back key closes it too.
engine::Object& popup(engine::Object& root, Vec2 size, const std::string& title) {
    engine::Object& body = createWindow(root, size, title);
    Button& close = createCloseButton("Close", body, 96.f);
    // Negative offsets from the top-right corner move the button 12 units into the window.
    place(rectTransformOf(close.object()), {-12.f, -12.f}, Anchor::kTopRight);
    BackObj& back = root.addComponent<BackObj>();
    back.Init(close);
    root.setActive(true);
    return body;
}

// A row: its name on the left, a switch button on the right showing ON or OFF.
void switchRow(engine::Object& body, const char* name, float y, engine::Ref<Button>& button, engine::Ref<Text>& state) {
    // The suffix keeps the node names apart: the label becomes "MUSICLabel" while the button below
    // is "MUSIC".
    createText(std::string(name) + "Label", body, {380.f, 80.f}, 50.f, name, Color::white(), {-170.f, y},
               engine::TextAlign::MiddleLeft);
    Text* caption = nullptr;
    // "ON" is only a starting caption. SettingController::InitFirst replaces it with the real
    // state, and it stays only if there is no AudioAssistant. The caption comes back through the
    // last argument so the viewer can rewrite it.
    button = &createTextButton(name, body, {260.f, 100.f}, ButtonRole::kPrimary, "ON", {200.f, y}, Anchor::kCenter,
                               &caption);
    state = caption;
}

void BuildSetting(engine::Object& root) {
    engine::Object& body = popup(root, {900.f, 640.f}, "SETTINGS");
    SettingController& controller = root.addComponent<SettingController>();
    SettingViewer& viewer = root.addComponent<SettingViewer>();
    // InitFirst looks the viewer up again with getComponent, so the viewer has to stay on the same
    // object as the controller.
    controller.settingViewer = &viewer;
    // The rows are 90 - (-40) = 130 apart, which leaves 30 between the 100-high buttons.
    switchRow(body, "MUSIC", 90.f, viewer.btnMusic, viewer.txtMusicState);
    switchRow(body, "SOUND", -40.f, viewer.btnSound, viewer.txtSoundState);
    viewer.txtVersion = &createText("Version", body, {700.f, 60.f}, 40.f, "", Color{0.78f, 0.82f, 0.92f, 1.f}, {0.f, -200.f});
}

void BuildQuitGame(engine::Object& root) {
    engine::Object& body = popup(root, {900.f, 520.f}, "QUIT");
    QuitGameController& controller = root.addComponent<QuitGameController>();
    createText("Question", body, {760.f, 120.f}, 50.f, "Leave the game?", Color::white(), {0.f, 30.f});
    controller.btnLeave = &createTextButton("Leave", body, {320.f, 110.f}, ButtonRole::kSecondary, "LEAVE", {0.f, -150.f});
}

} // namespace

void RegisterSettingTemplates() {
    engine::Templates::add(std::string(LobbyScreens::kSetting), BuildSetting);
    engine::Templates::add(std::string(LobbyScreens::kQuitGame), BuildQuitGame);
}
