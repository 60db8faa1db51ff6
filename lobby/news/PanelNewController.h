#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

namespace engine::ui {
class Button;
}
class LobbyScreenView;

// The "new" announcement (NEW), shown once per installation: it presents one hero, and its
// button takes the player to that hero's screen.
class PanelNewController final : public AbsExtraScreenController {
public:
    engine::Ref<engine::ui::Button> buttonGetNow;
    // The hero the announcement presents.
    int heroID = 0;
    engine::Ref<LobbyScreenView> lobbySceneView;

    // Wires the button and finds the lobby screen, once before the first frame.
    void start() override;
    // Closes the announcement and opens the hero screen on its hero.
    void GetNow();
};
