#pragma once

#include <string>

namespace test_player {

class TestPlayer;

// A new player's way through the game, as steps a test chains: each acts only through the real
// UI (taps where the tutorial's hand points, or where a player would) and says whether it got
// where it was going within its time.
namespace PlayerPath {

bool InScene(const std::string& scene);
// Whether a tutorial overlay or the starter reward shows.
bool TutorialShowing();
// Taps where the hand points (and claims the starter reward) until no tutorial piece shows or
// another scene takes over.
bool FollowTheHand(TestPlayer& player, double seconds = 60.0);
// One tap where the hand points, once it shows; true when the overlay then showed its next step
// or ended.
bool TapTheHandOnce(TestPlayer& player, double seconds = 10.0);
// From the lobby: the lobby's Play, the level's button on the map, the level panel's Play, until
// the battle has started.
bool PlayLevelFromTheMap(TestPlayer& player, int level);
// Leaves the open panels by the back bar's BACK until the lobby shows alone.
bool BackToTheLobby(TestPlayer& player);
// Closes the panels the lobby offers on entry (daily login, news) with the back key.
void CloseStartUpPanels(TestPlayer& player);

} // namespace PlayerPath
} // namespace test_player
