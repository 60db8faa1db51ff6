#pragma once

#include "engine/core/Find.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/AbsController.h"
#include "lobby/menu/UISceneMenuController.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What a player sees of the lobby and does with it, through the real UI: buttons found by their
// object's name among those on screen, pressed with the mouse at their screen centre; the back
// key; the open panels and the texts shown. Each action is pressed in one frame and lifted in
// the next by the caller's frame step.
class LobbyHands {
public:
    // The button of that name that is on screen and takes presses, or null.
    static engine::ui::Button* Button(std::string_view name) {
        for (engine::ui::Button* button : engine::findObjectsOfType<engine::ui::Button>()) {
            if (button->object().name() == name && button->interactable() && Drawn(button->object())) return button;
        }
        return nullptr;
    }
    // False under a switched-off canvas (the lobby's main screen behind a full panel).
    static bool Drawn(const engine::Object& object) {
        for (const engine::Object* at = &object; at; at = at->parent()) {
            const engine::ui::Canvas* canvas = at->getComponent<engine::ui::Canvas>();
            if (canvas && !canvas->enabled()) return false;
        }
        return true;
    }
    // Presses it with the mouse; false when it is not on screen.
    static bool Tap(std::string_view name) {
        engine::ui::Button* button = Button(name);
        engine::ui::RectTransform* rect = button ? engine::ui::findRectTransform(button->object()) : nullptr;
        if (!rect) return false;
        engine::Input::instance().clickAt(engine::ui::screenCenterOf(*rect));
        return true;
    }
    static void Back() {
        engine::Input::instance().keyDown(engine::Key::Back);
        engine::Input::instance().keyUp(engine::Key::Back);
    }
    // The open panels' indices, top first; empty outside the lobby.
    static std::vector<int> OpenPanels() {
        UISceneMenuController* menu = UISceneMenuController::instance();
        return menu ? menu->stack().OpenIndices() : std::vector<int>{};
    }
    static int TopPanel() {
        const auto open = OpenPanels();
        return open.empty() ? -1 : open.front();
    }
    static bool InLobby() { return UISceneMenuController::instance() != nullptr; }
    // The text shown by the first visible object of that name.
    static std::string Text(std::string_view name) {
        for (engine::ui::Text* text : engine::findObjectsOfType<engine::ui::Text>()) {
            if (text->object().name() == name) return text->text();
        }
        return {};
    }
};

} // namespace testing_support
