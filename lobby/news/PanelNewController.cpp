/*
 * Takes the player from the announcement to the announced hero, passing the hero through the
 * shared Context and not as an argument.
 */
#include "lobby/news/PanelNewController.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/ScreenParts.h"
#include "lobby/lobbyscreen/LobbyScreenUIController.h"

void PanelNewController::start() {
    ScreenParts::Wire(buttonGetNow, this, &PanelNewController::GetNow);
    lobbySceneView = engine::findFirstObjectOfType<LobbyScreenView>(true);
}

void PanelNewController::GetNow() {
    object().setActive(false);
    // GoToUpgrade takes no hero, so the id has to be in place before that call.
    Context::idCurrentHero = heroID;
    if (LobbyScreenView* lobby = lobbySceneView.get()) {
        lobby->GoToUpgrade();
    } else {
        engine::Log::warning("PanelNewController: no lobby screen; the hero screen does not open");
    }
}
