/*
 * Builds the new-hero announcement and registers it under the name kNew. The builder puts a popup
 * window on the root, adds the controller beside it, and fills the window from the hero's entry in
 * the game data.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/data/GameDatabase.h"
#include "lobby/LobbyScreens.h"
#include "lobby/news/PanelNewController.h"
#include "lobby/widgets/PopupWindow.h"

#include <string>

namespace {

using namespace engine::ui;

// The hero the announcement presents: the archer, the last hero to join.
constexpr int kNewHero = 3;

void BuildPanelNew(engine::Object& root) {
    engine::Object& body = PopupWindow::Build(root, {1000.f, 700.f}, "NEW HERO");
    PanelNewController& controller = root.addComponent<PanelNewController>();
    // The controller keeps the id, not the data entry, so its button works from the id alone.
    controller.heroID = kNewHero;
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(kNewHero);
    // A missing entry does not stop the build: the panel appears with an empty frame and an empty
    // name, and the error in the log tells why.
    if (!hero) engine::Log::error("the new-hero announcement presents hero ", kNewHero, ", which the data lacks");
    // The frame is 260 and the avatar 230, which leaves a border of 15 on each side.
    Image& frame = createBox("Frame", body, {260.f, 260.f}, Palette::kPanelLight, {0.f, 100.f});
    if (hero) createSpriteImage("Avatar", frame.object(), {230.f, 230.f}, hero->avatar);
    createText("Name", body, {760.f, 80.f}, 60.f, hero ? hero->Name : std::string(), Palette::kTitle, {0.f, -80.f});
    createText("Line", body, {860.f, 60.f}, 42.f, "joins the fight!", engine::Color::white(), {0.f, -150.f});
    controller.buttonGetNow =
        &createTextButton("GetNow", body, {360.f, 110.f}, ButtonRole::kPrimary, "GET NOW", {0.f, -260.f});
}

} // namespace

void RegisterNewTemplates() { engine::Templates::add(std::string(LobbyScreens::kNew), BuildPanelNew); }
