/*
 * Sets up a player who is past the tutorial and opens lobby panels for tests of single screens.
 * The saved values go in first, then OpenLobbyPanel goes from the start screen to the panel, and
 * any step that fails gives null.
 */
#include "tests/player/driver/ReturningPlayer.h"

#include "foundation/core/enums/GameConfig.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "lobby/menu/UISceneMenuController.h"
#include "tests/player/driver/TestPlayer.h"
#include "tests/support/LobbyHands.h"

namespace test_player {

void SetReturningPlayer() {
    PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 2);
    PlayerPrefManager::SetIndexTUT(3);
    PlayerPrefManager::SetToDayClaimReward(true);
    PlayerPrefManager::SetNewVersion(GameConfig::Version::versionNew);
}

AbsController* OpenLobbyPanel(TestPlayer& player, std::string_view button, IndexExtraUIObject panel) {
    // This can take 30 s of game time, since pressStart may use its ten seconds twice.
    if (!player.pressStart(10.0) || !player.playUntilLobby(10.0)) return nullptr;
    if (!player.press(testing_support::LobbyHands::Button(button))) return nullptr;
    const int index = static_cast<int>(panel);
    if (player.lobby().topPanel() != index) return nullptr;
    return UISceneMenuController::instance()->stack().Panel(index);
}

UpgradeController* OpenHeroScreen(TestPlayer& player) {
    // A null panel passes through the cast as null.
    return dynamic_cast<UpgradeController*>(OpenLobbyPanel(player, "Upgrade", IndexExtraUIObject::UPGRADE));
}

} // namespace test_player
