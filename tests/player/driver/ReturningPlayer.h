#pragma once

#include "foundation/core/enums/UiEnums.h"

#include <string_view>

class AbsController;
class UpgradeController;

namespace test_player {

class TestPlayer;

// A returning player's saved progress, written before the game reads it: level 2 reached on
// normal, the tutorial behind it, today's login reward taken and the new-hero announcement seen,
// so no panel waits in front of the lobby.
void SetReturningPlayer();

// From the start screen into the lobby, then a click on the lobby's button of that name: the
// panel it opened, or null when the lobby never showed, the button was not on screen or another
// panel came up.
AbsController* OpenLobbyPanel(TestPlayer& player, std::string_view button, IndexExtraUIObject panel);

// The hero screen, opened from the start screen by the lobby's HEROES button; null when it did
// not open.
UpgradeController* OpenHeroScreen(TestPlayer& player);

} // namespace test_player
